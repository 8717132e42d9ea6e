/*
 * Each getter and setter pair goes straight to the platform's preference store under one shared
 * key, so no copy of a flag is held here.
 */
#include "core/Prefs.h"

#include "core/PreConsts.h"
#include "platform/prefs/Prefs.h"

namespace game {

int Prefs::FIRSTSTART() { return platform::Prefs::GetInt(PreConsts::FIRST_START, 0); }
void Prefs::FIRSTSTART(int value) { platform::Prefs::SetInt(PreConsts::FIRST_START, value); }
int Prefs::BOOKTUTORIAL() { return platform::Prefs::GetInt(PreConsts::BOOK_TUTORIAL, 0); }
void Prefs::BOOKTUTORIAL(int value) { platform::Prefs::SetInt(PreConsts::BOOK_TUTORIAL, value); }

}  // namespace game
