// SPDX-License-Identifier: GPL-3.0-or-later
// assetgen DATA_DIR CONTACT_SHEET TMP_DIR: writes the game's whole data directory.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art.h"
#include "contact.h"
#include "credits.h"
#include "icons.h"
#include "maps.h"
#include "sounds.h"
#include "sprites.h"
#include "text.h"
#include "u_projectile_table.h"
#include "u_weapon_table.h"

namespace {

// Renders the three font strips, writes them and hands them back, because main passes the same
// canvases on to writeContactSheet. The order is fixed: index 0 is big (32), 1 medium (20), 2
// small (16), and the file names below rely on it.
std::vector<Canvas> writeFonts(Output& out, const Face& monoBold) {
  TextStyle big;
  big.top = rgb(255, 250, 225);
  big.bottom = rgb(250, 175, 45);
  big.outline = rgb(30, 20, 10);
  big.outlineWidth = 2.0f;
  TextStyle medium;
  medium.top = rgb(255, 255, 255);
  medium.bottom = rgb(215, 225, 240);
  medium.outline = rgb(15, 15, 25);
  medium.outlineWidth = 1.4f;
  // Copied only once medium is complete, so small takes over its colours and differs just in the
  // thinner outline; a medium setting added below this line would not reach it.
  TextStyle small = medium;
  small.outlineWidth = 1.0f;
  std::vector<Canvas> fonts = {fontStrip(monoBold, 32, big), fontStrip(monoBold, 20, medium),
                               fontStrip(monoBold, 16, small)};
  out.image("fonts", "font_big.png", fonts[0], true);
  out.image("fonts", "font_medium.png", fonts[1], true);
  out.image("fonts", "font_small.png", fonts[2], true);
  return fonts;
}

// The numbers in the file names are the same indices that select the drawing: t runs over four
// teams and v over two flag pictures, so the last flag is flags-3-1.png and there are eight in
// all.
void writeCreature(Output& out) {
  for (int t = 0; t < 4; ++t) {
    out.image("game-images", "vump-bellyhead-" + std::to_string(t) + ".png", vumpBody(t), true);
    for (int v = 0; v < 2; ++v)
      out.image("game-images", "flags-" + std::to_string(t) + "-" + std::to_string(v) + ".png", flag(t, v), true);
  }
  out.image("game-images", "vump-legs.png", vumpLegs(), true);
  // Written just as constructed, with nothing drawn on it.
  out.image("game-images", "vump-base.png", Canvas(64, 64), true);
  out.image("game-images", "vump-dead.png", grave(), true);
  // Kept in a variable because the left picture is the mirror of this one, so a change to
  // handsRight shows in both.
  Canvas hands = handsRight();
  out.image("game-images", "weapons-nothing-right.png", hands, true);
  out.image("game-images", "weapons-nothing-left.png", hands.flippedH(), true);
  out.image("game-images", "bubble.png", bubble(), true);
  out.image("game-images", "emotivump-idea.png", ideaBulb(), true);
  out.image("game-images", "emotivump-telepod.png", telepodThought(), true);
  out.image("game-images", "big-arrow.png", bigArrow(), true);
}

// Driven by the tables: each weapon row yields three files, the right view, its mirror image and
// the icon, while each projectile row yields one. File names come from the name functions, not
// from literals here.
void writeWeapons(Output& out) {
  for (const TWeaponRow& row : WeaponRows) {
    Canvas right = weaponRight(row);
    out.image("game-images", WeaponImageName(row.Id, true), right, true);
    out.image("game-images", WeaponImageName(row.Id, false), right.flippedH(), true);
    out.image("game-images", WeaponIconName(row.Id), weaponIcon(row), true);
  }
  out.image("game-images", "weapons-min-cross.png", iconCross(), true);
  for (const TProjectileRow& row : ProjectileRows)
    out.image("game-images", ProjectileImageName(row.Kind), projectile(row), true);
  out.image("game-images", "big-arrow-rotate.png", bigArrowRotate(), true);
}

void writeEffects(Output& out) {
  out.image("game-images", "explosion-frames.png", explosionFrames(), true);
  out.image("game-images", "smoke-frames.png", smokeFrames(), true);
  out.image("game-images", "tinysmoke-frames.png", tinySmokeFrames(), true);
  out.image("game-images", "particles-confetti.png", confettiFrames(), true);
  out.image("game-images", "particles-firesmoke.png", fireSmokeFrames(), true);
  out.image("game-images", "explosif.png", explosiveBox(), true);
  out.image("game-images", "gift-healing.png", crate(true), true);
  out.image("game-images", "gift-surprise.png", crate(false), true);
  out.image("game-images", "parachute.png", parachute(), true);
  out.image("game-images", "rope_node.png", ropeNode(), true);
  out.image("game-images", "water_front.png", water(true), true);
  out.image("game-images", "water_back.png", water(false), true);
  out.image("game-images", "wind_sock-left.png", windSock(false), true);
  out.image("game-images", "wind_sock-right.png", windSock(true), true);
  out.image("game-images", "esc-menu-bg.png", escMenuBackground(), true);
  out.image("game-images", "award.png", award(), true);
}

// In the loops below one string both selects the drawing and forms the file name, so a new entry
// has to be known to the drawing function too. Buttons get no prefix: "quit-mini" becomes
// quit-mini.png.
void writeFrontEnd(Output& out, const Face& bold) {
  out.image("other-images", "icon.png", windowIcon(), true);
  out.image("other-images", "loading.png", loadingPicture(bold), false);
  out.image("other-images", "cursor.png", cursor(), true);
  out.image("other-images", "mainmenu-bg.png", menuBackground(bold, true), false);
  out.image("other-images", "options-bg.png", menuBackground(bold, false), false);
  out.image("other-images", "fracassor.small.png", logo(bold), true);
  for (const char* m : {"quick_match", "options", "credits", "quit"})
    out.image("other-images", std::string("mainmenu-items-") + m + ".png", menuItem(m), true);
  for (const char* o : {"music", "sounds", "fullscreen", "scrolling"})
    out.image("other-images", std::string("options-items-") + o + ".png", optionItem(o), false);
  out.image("other-images", "widgets-cross.png", widgetCross(), false);
  for (const char* b : {"cancel", "ok", "top", "bottom", "quit-mini"})
    out.image("other-images", std::string(b) + ".png", buttonPicture(b), false);
}

// A terrain carries its own size in its spec, whereas every background is rendered at 2048 by
// 1536. The spec's name becomes part of the file name, as peaks gives fore_peaks.png.
void writeMaps(Output& out) {
  for (const TerrainSpec& s : terrainSpecs()) out.image("maps", "fore_" + s.name + ".png", renderTerrain(s), true);
  for (const BackgroundSpec& b : backgroundSpecs())
    out.image("maps", "back_" + b.name + ".png", b.render(2048, 1536), false);
}

// Sounds do not pass through out.image, so each failure is reported to out by hand. A failed sound
// does not stop the rest, and one run can list several.
void writeSounds(Output& out, const std::string& tmp) {
  std::string dir = out.root() + "/noise";
  // Made before the first writer opens a file in it; a directory that already exists is no error.
  std::filesystem::create_directories(dir);
  for (const NamedSound& e : effects())
    if (!writeWav(dir + "/" + e.name, e.sound)) out.fail(e.name);
  if (!speakHan(dir + "/han.ogg", tmp)) out.fail("han.ogg");
  // The call returns the names that failed, so an empty result records nothing.
  for (const std::string& v : speakVoices(dir + "/voices", tmp)) out.fail("voices/" + v);
  if (!writeOgg(dir + "/temp_islandam.ogg", music(), 0.35f, 7)) out.fail("temp_islandam.ogg");
}

}  // namespace

// Returns 2 for wrong usage, 1 when a font is unusable or any failure was recorded, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::printf("usage: assetgen DATA_DIR CONTACT_SHEET TMP_DIR\n");
    return 2;
  }
  Face mono(monoFontPath()), monoBold(monoBoldFontPath()), bold(sansBoldFontPath());
  // Checked before the output object exists and before any picture is drawn, so a missing font
  // ends the run early.
  if (!mono.ok() || !monoBold.ok() || !bold.ok()) return 1;
  Output out(argv[1]);
  std::filesystem::create_directories(argv[3]);
  std::vector<Canvas> fonts = writeFonts(out, monoBold);
  writeCreature(out);
  writeWeapons(out);
  writeEffects(out);
  writeFrontEnd(out, bold);
  writeCredits(out, mono, bold);
  writeMaps(out);
  writeSounds(out, argv[3]);
  // Needs the strips from writeFonts and comes after the other writers; the icons follow it, so
  // they have not been drawn yet at this point.
  writeContactSheet(out, fonts, argv[2]);
  writeIcons(out);
  std::printf("assetgen: %zu pictures, %d failures\n", out.entries().size(), out.failures());
  return out.failures() == 0 ? 0 : 1;
}
