/*
 * Keypad edits all land in one string owned by the App's service, reached through Current.
 */
#include "shell/transfer/ZUTransferCodeBuffer.h"

#include "engine/App.h"

ZUTransferCodeBuffer& ZUTransferCodeBuffer::Current() { return engine::app().service<ZUTransferCodeBuffer>(); }

void ZUTransferCodeBuffer::Load_AppendChar(char c)
{
    // The test comes before the push: size 10 still passes and gives 11, after which further
    // characters are dropped.
    if (_sb_saveload.size() <= MAX_SAVELOAD_CODE_LENGTH)
        _sb_saveload.push_back(c);
}

void ZUTransferCodeBuffer::Load_BackSpace()
{
    if (!_sb_saveload.empty())
        _sb_saveload.pop_back();
}

void ZUTransferCodeBuffer::Load_Reset() { _sb_saveload.clear(); }
