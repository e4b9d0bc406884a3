// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture generator of the game's data directory.
#pragma once
#include <string>

#include "canvas.h"

struct Pen;
class Face;
struct TWeaponRow;
struct TProjectileRow;

// creature (vump.cpp)
enum class VumpView { side, front };
// The Vump in its team colour, one drawing for the sprite (side) and the application icon (front).
void drawVump(const Pen& p, const Rgba& team, VumpView view);
Canvas vumpBody(int team);
Canvas vumpLegs();
Canvas handsRight();
Canvas grave();
Canvas flag(int team, int variant);
Canvas bubble();
Canvas ideaBulb();
Canvas telepodThought();
void drawGlove(const Pen& p, float x, float y);

// weapons and projectiles (weapons.cpp), one drawing for each row of their tables
Canvas weaponRight(const TWeaponRow& row);
Canvas weaponIcon(const TWeaponRow& row);
Canvas iconCross();
Canvas projectile(const TProjectileRow& row);

// effects and battlefield furniture (effects.cpp)
Canvas explosionFrames();
Canvas smokeFrames();
Canvas tinySmokeFrames();
Canvas confettiFrames();
Canvas fireSmokeFrames();
Canvas explosiveBox();
Canvas crate(bool healing);
Canvas parachute();
Canvas ropeNode();
Canvas water(bool front);
Canvas windSock(bool right);
Canvas bigArrow();
Canvas bigArrowRotate();
Canvas award();

// front end (menus.cpp)
Canvas escMenuBackground();
Canvas menuBackground(const Face& title, bool mainMenu);
Canvas logo(const Face& bold);
Canvas menuItem(const std::string& which);
Canvas optionItem(const std::string& which);
Canvas widgetCross();
Canvas buttonPicture(const std::string& which);
Canvas windowIcon();
Canvas cursor();
Canvas loadingPicture(const Face& bold);
