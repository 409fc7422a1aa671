#pragma once
// The PVP screens' minion and relic frames: made once in their slots, then
// the first ones show a list of (index, level) entries and the rest hide.
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/main/PvpEnemyData.h"

namespace PvpFrames {

template <class Frame>
std::vector<engine::Ref<Frame>> Make(const std::vector<engine::Ref<engine::GameObject>>& slots)
{
    std::vector<engine::Ref<Frame>> frames;
    for (const auto& slot : slots)
        frames.emplace_back(Frame::CreateIn(slot.get()));
    return frames;
}

// An opponent's entry as (index, level).
inline std::pair<int, int> EnemyFields(const PvpEnemyData& e) { return {e._index, e._level}; }

// `fields(entry)` gives the entry's (index, level).
template <class Frame, class Entry, class Fields>
void Fill(const std::vector<engine::Ref<Frame>>& frames, const std::vector<Entry>& entries, Fields fields)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame* frame = frames[i].get();
        if (!frame)
            continue;
        if (i < entries.size()) {
            const auto [index, level] = fields(entries[i]);
            frame->Reset(index, level, true);
        } else {
            frame->Hide();
        }
    }
}

} // namespace PvpFrames
