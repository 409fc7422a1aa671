/*
 * Finds the scene's object that answers all the links at once; this Find hides the six inherited
 * ones, which would be ambiguous.
 */
#include "shell/main/IMainScreenLinks.h"

#include "engine/Objects.h"

IMainScreenLinks* IMainScreenLinks::Find()
{
    return engine::find_first<IMainScreenLinks>();
}
