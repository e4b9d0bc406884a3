#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

const char* monoFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"; }
const char* monoBoldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"; }
const char* sansBoldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

struct Face::Lib {
  FT_Library lib = nullptr;
};

Face::Face(const std::string& path) : lib_(std::make_unique<Lib>()) {
  FT_Face f = nullptr;
  if (FT_Init_FreeType(&lib_->lib) != 0 || FT_New_Face(lib_->lib, path.c_str(), 0, &f) != 0) {
    std::printf("Cannot open font %s\n", path.c_str());
    return;
  }
  face_ = f;
}

Face::~Face() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (lib_->lib) FT_Done_FreeType(lib_->lib);
}

int Face::ascender(int size) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
  return int(f->size->metrics.ascender >> 6);
}

int Face::descender(int size) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
  return int(-(f->size->metrics.descender >> 6));
}

Canvas Face::glyph(char32_t c, int size, int& ox, int& oy, int& adv) const {
  FT_Face f = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
  ox = oy = adv = 0;
  if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return Canvas(0, 0);
  FT_GlyphSlot g = f->glyph;
  ox = g->bitmap_left;
  oy = g->bitmap_top;
  adv = int(g->advance.x >> 6);
  Canvas m(int(g->bitmap.width), int(g->bitmap.rows));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      m.set(x, y, {1, 1, 1, g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f});
  return m;
}

int Face::measure(const std::string& text, int size) const {
  int w = 0, ox, oy, adv;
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
      float w = clamp01(r + 0.5f - std::hypot(float(i), float(j)));
      best = std::max(best, m.px(sx, sy)[3] * w);
    }
  return best;
}

void paintMask(Canvas& c, const Canvas& m, int x0, int y0, const TextStyle& st, int lineTop, int lineBottom) {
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

void drawTextCentred(Canvas& c, const Face& f, const std::string& text, int size, int cx, int cy,
                     const TextStyle& st) {
  int w = f.measure(text, size);
  int capH = f.ascender(size) * 3 / 4;
  drawText(c, f, text, size, cx - w / 2, cy + capH / 2, st);
}

Canvas fontStrip(const Face& f, int h, const TextStyle& st) {
  int cw = 3 * h / 4;
  Canvas strip(95 * cw, h);
  // Largest pixel size whose line and advance fit the cell with room for the outline.
  int margin = int(std::ceil(st.outlineWidth));
  int size = h;
  while (size > 4 && (f.ascender(size) + f.descender(size) > h - margin ||
                      f.measure("M", size) > cw - 2 * margin))
    --size;
  int baseline = margin + f.ascender(size) + (h - margin - f.ascender(size) - f.descender(size)) / 2;
  int capTop = baseline - f.ascender(size) * 3 / 4;
  for (int code = 33; code <= 126; ++code) {
    int ox, oy, adv;
    Canvas m = f.glyph(char32_t(code), size, ox, oy, adv);
    int x0 = (code - 32) * cw + (cw - adv) / 2 + ox;
    Canvas cell(cw, h);
    paintMask(cell, m, x0 - (code - 32) * cw, baseline - oy, st, capTop, baseline);
    strip.draw(cell, (code - 32) * cw, 0);
  }
  return strip;
}
