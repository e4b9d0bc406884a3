// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs rasterised by FreeType from the DejaVu fonts: the bitmap font strips of the game and
// every text painted into a picture (logo, buttons, contact-sheet labels).
#pragma once
#include <memory>
#include <string>

#include "canvas.h"

class Face {
 public:
  explicit Face(const std::string& path);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  bool ok() const { return face_ != nullptr; }
  // Coverage mask of one character at the given pixel size; origin is returned in ox, oy
  // (left bearing and ascent) and the advance in adv.
  Canvas glyph(char32_t c, int pixelSize, int& ox, int& oy, int& adv) const;
  // The same with the outline stretched to pixelWidth across and pixelHeight down.
  Canvas glyph(char32_t c, int pixelWidth, int pixelHeight, int& ox, int& oy, int& adv) const;
  int ascender(int pixelSize) const;
  int descender(int pixelSize) const;  // positive, below the baseline
  // Width in pixels of a one-line text.
  int measure(const std::string& text, int pixelSize) const;

 private:
  struct Lib;
  std::unique_ptr<Lib> lib_;
  void* face_ = nullptr;
};

struct TextStyle {
  Rgba top{1, 1, 1, 1}, bottom{1, 1, 1, 1};  // vertical gradient across the glyph
  Rgba outline{0, 0, 0, 1};
  float outlineWidth = 1.0f;
  float shadow = 0.0f;  // drop shadow offset in pixels (0 = none)
};

// Paints text with its baseline at y and its left edge at x.
void drawText(Canvas& c, const Face& f, const std::string& text, int pixelSize, int x, int y, const TextStyle& st);
// Paints text centred horizontally on cx, vertically on cy.
void drawTextCentred(Canvas& c, const Face& f, const std::string& text, int pixelSize, int cx, int cy,
                     const TextStyle& st);

// The game's bitmap font: 95 cells of (3 h / 4) x h, codes 32 to 126.
Canvas fontStrip(const Face& f, int height, const TextStyle& st);

const char* monoFontPath();
const char* monoBoldFontPath();
const char* sansBoldFontPath();
