/*
 * Steps from the second intro page to either neighbour through the scene loader.
 */
#include "shell/intro/ZUIntro2.h"

#include "shell/ZUSceneLoader.h"

void ZUIntro2::Next(ZUSceneLoader& sl) { sl.DoIntro3(); }

void ZUIntro2::Prev(ZUSceneLoader& sl) { sl.DoIntro1(); }
