/*
 * Steps from the third intro page to either neighbour through the scene loader.
 */
#include "shell/intro/ZUIntro3.h"

#include "shell/ZUSceneLoader.h"

void ZUIntro3::Next(ZUSceneLoader& sl) { sl.DoIntro4(); }

void ZUIntro3::Prev(ZUSceneLoader& sl) { sl.DoIntro2(); }
