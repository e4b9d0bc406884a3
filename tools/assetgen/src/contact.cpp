// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact.h"

#include <algorithm>

namespace {

// The font is one row of cells for codes 32 to 126, each three quarters as wide as it is high. In
// a 16 pixel font 'A', code 65, is cell 33 and starts at x = 396. Other bytes are drawn as a
// space.
void blitText(Canvas& c, const Canvas& font, const std::string& s, int x, int y) {
  int h = font.height(), cw = 3 * h / 4;
  for (size_t i = 0; i < s.size(); ++i) {
    int code = (unsigned char)s[i];
    if (code < 32 || code > 126) code = 32;
    c.draw(font.crop((code - 32) * cw, 0, cw, h), x + int(i) * cw, y);
  }
}

// Repeats each pixel z by z without smoothing, so single pixels can be inspected.
Canvas zoomed(const Canvas& src, int z) {
  Canvas out(src.width() * z, src.height() * z);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.set(x, y, src.get(x / z, y / z));
  return out;
}

}  // namespace

// Works in two passes, since the sheet height is known only after everything is placed. At least
// one font is needed, and the last one letters the labels.
void writeContactSheet(const Output& out, const std::vector<Canvas>& fonts, const std::string& path) {
  const Canvas& font = fonts.back();
  const int W = 2400, pad = 14;
  int cw = 3 * font.height() / 4;
  struct Placed {
    int x, y;
    Canvas pic;
    std::string label;
  };
  std::vector<Placed> placed;
  int y0 = pad;
  for (const Canvas& f : fonts) y0 += f.height() + 8;
  int x = pad, y = y0, rowH = 0;
  for (const auto& e : out.entries()) {
    // Enlarges small pictures by whole steps: a longest side of 10 gives 4, 24 gives 2, and
    // anything above 32 stays as it is.
    int z = std::max(1, std::min(4, 64 / std::max(1, std::max(e.thumb.width(), e.thumb.height()))));
    Canvas pic = z > 1 ? zoomed(e.thumb, z) : e.thumb;
    std::string label = e.label.substr(e.label.find('/') + 1) + " " + std::to_string(e.w) + "x" + std::to_string(e.h);
    int boxW = std::max(pic.width(), int(label.size()) * cw), boxH = pic.height() + font.height() + 6;
    // The box is as wide as the picture or its label, whichever is wider, so long labels do not
    // run into the next picture.
    if (x + boxW > W - pad) {
      x = pad;
      y += rowH + pad;
      rowH = 0;
    }
    placed.push_back({x, y, pic, label});
    x += boxW + pad;
    rowH = std::max(rowH, boxH);
  }
  int H = y + rowH + pad;
  Canvas sheet(W, H);
  // checkerboard: transparency shows as squares
  for (int yy = 0; yy < H; ++yy)
    for (int xx = 0; xx < W; ++xx) sheet.set(xx, yy, ((xx / 8 + yy / 8) % 2) ? rgb(72, 76, 84) : rgb(96, 100, 110));
  int ty = pad;
  for (const Canvas& f : fonts) {
    blitText(sheet, f, "Fracassor: The quick brown Vump jumps over 42 crates! {0123456789} @#$%&*()[]<>?~", pad, ty);
    ty += f.height() + 8;
  }
  for (const auto& p : placed) {
    sheet.draw(p.pic, p.x, p.y);
    blitText(sheet, font, p.label, p.x, p.y + p.pic.height() + 3);
  }
  writePng(path, sheet, false);
}
