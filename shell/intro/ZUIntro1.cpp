/*
 * Leads from the first intro page to the second through the scene loader.
 */
#include "shell/intro/ZUIntro1.h"

#include "shell/ZUSceneLoader.h"

void ZUIntro1::Next(ZUSceneLoader& sl) { sl.DoIntro2(); }
