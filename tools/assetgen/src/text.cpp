// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

// Loads a font through FreeType, turns its characters into coverage masks and paints these as
// shadow, outline and gradient fill. Running text and the font strip both take their masks from
// Face::glyph and paint them through paintMask. A Face holds one FreeType face whose current size
// is shared state, so each request for a metric or a glyph sets its size first, and two threads
// must not use one Face at once. ok() must hold before any of this.
const char* monoFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"; }
const char* monoBoldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"; }
const char* sansBoldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

struct Face::Lib {
  FT_Library lib = nullptr;
};

Face::Face(const std::string& path) : lib_(std::make_unique<Lib>()) {
  FT_Face f = nullptr;
  // If only the second call fails, the library handle stays set for the destructor to release,
  // while face_ stays null and ok() returns false.
  if (FT_Init_FreeType(&lib_->lib) != 0 || FT_New_Face(lib_->lib, path.c_str(), 0, &f) != 0) {
    std::printf("Cannot open font %s\n", path.c_str());
    return;
  }
  face_ = f;
}

Face::~Face() {
  // The face goes first, because closing the library also frees the faces opened through it.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (lib_->lib) FT_Done_FreeType(lib_->lib);
}

int Face::ascender(int size) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
  // FreeType gives metrics in 64ths of a pixel, so 1280 becomes 20.
  return int(f->size->metrics.ascender >> 6);
}

int Face::descender(int size) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
  return int(-(f->size->metrics.descender >> 6));
}

Canvas Face::glyph(char32_t c, int size, int& ox, int& oy, int& adv) const { return glyph(c, size, size, ox, oy, adv); }

Canvas Face::glyph(char32_t c, int width, int height, int& ox, int& oy, int& adv) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, FT_UInt(width), FT_UInt(height));
  // Cleared first, so that a character that fails to load yields an empty mask and no advance.
  ox = oy = adv = 0;
  if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return Canvas(0, 0);
  FT_GlyphSlot g = f->glyph;
  ox = g->bitmap_left;
  oy = g->bitmap_top;
  adv = int(g->advance.x >> 6);
  Canvas m(int(g->bitmap.width), int(g->bitmap.rows));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) m.set(x, y, {1, 1, 1, g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f});
  return m;
}

int Face::measure(const std::string& text, int size) const {
  int w = 0, ox, oy, adv;
  // Each byte counts as one character code, as in drawText; unsigned char keeps codes above 127
  // from turning negative.
  for (unsigned char ch : text) {
    glyph(ch, size, ox, oy, adv);
    w += adv;
  }
  return w;
}

namespace {

// Coverage of the glyph grown by r pixels (soft disc dilation).
float dilated(const Canvas& m, int x, int y, float r) {
  float best = 0;
  int R = int(std::ceil(r));
  for (int j = -R; j <= R; ++j)
    for (int i = -R; i <= R; ++i) {
      int sx = x + i, sy = y + j;
      if (sx < 0 || sy < 0 || sx >= m.width() || sy >= m.height()) continue;
      // The weight falls from 1 to 0 across one pixel at the disc's edge: with r = 1 the centre
      // gets 1, a direct neighbour 0.5 and a diagonal one about 0.09.
      float w = clamp01(r + 0.5f - std::hypot(float(i), float(j)));
      best = std::max(best, m.px(sx, sy)[3] * w);
    }
  return best;
}

void paintMask(Canvas& c, const Canvas& m, int x0, int y0, const TextStyle& st, int lineTop, int lineBottom) {
  // Shadow and outline reach beyond the mask by this border. They are painted before the fill,
  // which has to end up on top.
  int pad = int(std::ceil(st.outlineWidth)) + 1;
  if (st.shadow > 0) {
    int s = int(st.shadow);
    for (int y = -pad; y < m.height() + pad; ++y)
      for (int x = -pad; x < m.width() + pad; ++x)
        c.blend(x0 + x + s, y0 + y + s, {0, 0, 0, 0.55f}, dilated(m, x, y, st.outlineWidth));
  }
  if (st.outlineWidth > 0)
    for (int y = -pad; y < m.height() + pad; ++y)
      for (int x = -pad; x < m.width() + pad; ++x)
        c.blend(x0 + x, y0 + y, st.outline, dilated(m, x, y, st.outlineWidth));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      // The gradient follows the line and not the single glyph, so neighbours match: between rows
      // 10 and 30, row 20 gets the even mix.
      float t = clamp01(float(y0 + y - lineTop) / float(std::max(1, lineBottom - lineTop)));
      c.blend(x0 + x, y0 + y, mix(st.top, st.bottom, t), m.px(x, y)[3]);
    }
}

}  // namespace

void drawText(Canvas& c, const Face& f, const std::string& text, int size, int x, int y, const TextStyle& st) {
  int pen = x, ox, oy, adv;
  int top = y - f.ascender(size) * 3 / 4, bottom = y;
  for (unsigned char ch : text) {
    Canvas m = f.glyph(ch, size, ox, oy, adv);
    paintMask(c, m, pen + ox, y - oy, st, top, bottom);
    pen += adv;
  }
}

void drawTextCentred(Canvas& c, const Face& f, const std::string& text, int size, int cx, int cy, const TextStyle& st) {
  int w = f.measure(text, size);
  // Capitals are taken as three quarters of the ascender: 40 gives 30, so cy = 50 puts the
  // baseline at 65.
  int capH = f.ascender(size) * 3 / 4;
  drawText(c, f, text, size, cx - w / 2, cy + capH / 2, st);
}

namespace {

// Letters and digits set the size; rarer signs that would still overflow are shrunk alone.
bool isAlnum(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// Ink extent relative to the baseline (top above it, bottom below) of the letters and digits.
struct Ink {
  int top = 0, bottom = 0;
};

Ink inkOf(const Face& f, int width, int height) {
  Ink ink;
  for (int code = 33; code <= 126; ++code) {
    if (!isAlnum(code)) continue;
    int ox, oy, adv;
    Canvas m = f.glyph(char32_t(code), width, height, ox, oy, adv);
    ink.top = std::max(ink.top, oy);
    ink.bottom = std::max(ink.bottom, m.height() - oy);
  }
  return ink;
}

int inkWidth(const Face& f, char32_t c, int width, int height) {
  int ox, oy, adv;
  return f.glyph(c, width, height, ox, oy, adv).width();
}

}  // namespace

// A fixed-pitch strip reads as words only when the letters fill their cells: the glyphs are
// made as tall as the cell allows, then stretched across until a plain lowercase letter leaves
// only about a twelfth of the cell between outlines; wider signs are narrowed alone to fit.
Canvas fontStrip(const Face& f, int h, const TextStyle& st) {
  int cw = 3 * h / 4;
  Canvas strip(95 * cw, h);
  int margin = std::max(1, int(std::lround(st.outlineWidth)));
  // For h = 32 and an outline of 1 the cell is 24 wide, the margin 1 and the gap 2, which leaves
  // 20 for the letter.
  int room = cw - std::max(1, cw / 12) - 2 * margin;
  int size = h;
  while (size > 4) {
    Ink ink = inkOf(f, size, size);
    if (ink.top + ink.bottom + 2 * margin <= h) break;
    --size;
  }
  int across = size;
  while (inkWidth(f, 'n', across + 1, size) <= room) ++across;
  while (across > 4 && inkWidth(f, 'n', across, size) > room) --across;
  // Measured again, since the width may have changed after the size was found; spare rows are
  // split evenly above and below.
  Ink ink = inkOf(f, across, size);
  int baseline = margin + ink.top + (h - 2 * margin - ink.top - ink.bottom) / 2;
  int capTop = baseline - f.ascender(size) * 3 / 4;
  for (int code = 33; code <= 126; ++code) {
    int ox, oy, adv, w = across, s = size;
    Canvas m = f.glyph(char32_t(code), w, s, ox, oy, adv);
    while (s > 4 && (baseline - oy < margin || baseline - oy + m.height() > h - margin)) {
      // The width shrinks in step with the height, so the sign keeps its proportions: 30 across at
      // size 20 becomes 28 at 19.
      w = std::max(4, w * (s - 1) / s);
      m = f.glyph(char32_t(code), w, --s, ox, oy, adv);
    }
    while (w > 4 && m.width() > cw - 2 * margin) m = f.glyph(char32_t(code), --w, s, ox, oy, adv);
    // centred on its advance as the type designer spaced it, kept inside the cell
    int x = std::clamp((cw - adv) / 2 + ox, margin, std::max(margin, cw - margin - m.width()));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    int y = std::clamp(baseline - oy, margin, std::max(margin, h - margin - m.height()));
    Canvas cell(cw, h);
    paintMask(cell, m, x, y, st, capTop, baseline);
    // Codes start at 32, so 'A' (65) goes to cell 33; the cell of the space stays empty.
    strip.draw(cell, (code - 32) * cw, 0);
  }
  return strip;
}
