// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour type and bit depth a PNG may have, with and without its transparency chunk: the loader
// gives the colours and the transparency the format defines (smaller depths scaled up, 16 bits cut to
// their high byte, a tRNS colour compared at the file's full depth).
#include "u_data_files.h"
#include "u_test_env.h"
#include "u_test_png.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {
enum class TAlpha { None, Key, Translucent };

struct TCase {
    uint8_t ColorType;
    uint8_t Depth;
    TAlpha Alpha;
};

struct TRgba {
    uint8_t R, G, B, A;
};

constexpr uint32_t Width = 9, Height = 4;

uint8_t To8(uint32_t v, int depth)
{
    if (depth == 16) return static_cast<uint8_t>(v >> 8);
    return static_cast<uint8_t>(v * 255 / ((1u << depth) - 1));
}

void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xff);
}

// The transparent colour of a keyed grey or RGB image, channel by channel; 16-bit keys differ from their
// high byte so that a loader comparing cut samples is caught.
uint32_t KeyOf(int depth, int channel)
{
    static constexpr std::array<uint32_t, 3> Wide{0x1234, 0x5678, 0x9abc};
    if (depth == 16) return Wide[static_cast<size_t>(channel)];
    return (Wide[static_cast<size_t>(channel)] & 0xff) % (1u << depth) | (depth == 1 ? 1 : 0);
}

struct TFixture {
    TPngForm Form;
    std::vector<TRgba> Expected;
};

TFixture Make(const TCase& c)
{
    TFixture f;
    TPngForm& form = f.Form;
    form.ColorType = c.ColorType;
    form.BitDepth = c.Depth;
    form.Width = Width;
    form.Height = Height;
    const bool colour = c.ColorType == 2 || c.ColorType == 6;
    const bool withAlpha = c.ColorType == 4 || c.ColorType == 6;
    const int channels = (colour ? 3 : 1) + (withAlpha ? 1 : 0);
    const uint32_t range = 1u << c.Depth;
    const uint32_t entries = c.ColorType == 3 ? range : 0;
    for (uint32_t i = 0; i < entries; ++i) {
        form.Palette += static_cast<char>(i * 7 + 1);
        form.Palette += static_cast<char>(i * 13 + 2);
        form.Palette += static_cast<char>(255 - i);
    }
    if (c.ColorType == 3 && c.Alpha == TAlpha::Key) form.Transparency = std::string("\xff\x00", 2);
    if (c.ColorType == 3 && c.Alpha == TAlpha::Translucent) form.Transparency = std::string("\x00\x80\xff\x28", 4);
    if (c.ColorType != 3 && c.Alpha == TAlpha::Key)
        for (int ch = 0; ch < channels; ++ch) Put16(form.Transparency, KeyOf(c.Depth, ch));
    form.Transparency.resize(std::min<size_t>(form.Transparency.size(), c.ColorType == 3 ? entries : 6));
    for (uint32_t y = 0; y < Height; ++y) {
        for (uint32_t x = 0; x < Width; ++x) {
            std::array<uint32_t, 4> s{};
            for (int ch = 0; ch < channels; ++ch)
                s[static_cast<size_t>(ch)] =
                    (x * 40503u + y * 9973u + static_cast<uint32_t>(ch) * 30011u + 17u) % range;
            // The key itself, and (16 bits) a colour that shares only its high bytes with the key.
            if (c.Alpha == TAlpha::Key && c.ColorType != 3 && y == 0 && x < 2)
                for (int ch = 0; ch < channels; ++ch)
                    s[static_cast<size_t>(ch)] = KeyOf(c.Depth, ch) ^ (x == 1 && c.Depth == 16 ? 0x00ff : 0);
            for (int ch = 0; ch < channels; ++ch)
                form.Samples.push_back(static_cast<uint16_t>(s[static_cast<size_t>(ch)]));
            TRgba e{};
            if (c.ColorType == 3) {
                const auto* p = reinterpret_cast<const uint8_t*>(form.Palette.data()) + 3 * s[0];
                const auto* t = reinterpret_cast<const uint8_t*>(form.Transparency.data());
                e = {p[0], p[1], p[2], s[0] < form.Transparency.size() ? t[s[0]] : uint8_t{255}};
            } else {
                const uint8_t r = To8(s[0], c.Depth);
                e = colour ? TRgba{r, To8(s[1], c.Depth), To8(s[2], c.Depth), 255} : TRgba{r, r, r, 255};
                if (withAlpha) e.A = To8(s[static_cast<size_t>(channels - 1)], c.Depth);
                bool keyed = c.Alpha == TAlpha::Key;
                for (int ch = 0; ch < channels && keyed; ++ch) keyed = s[static_cast<size_t>(ch)] == KeyOf(c.Depth, ch);
                if (keyed) e.A = 0;
            }
            f.Expected.push_back(e);
        }
    }
    return f;
}

// Any depth of surface, its colour key read as transparency.
TRgba Read(SDL_Surface* s, int x, int y)
{
    const int bpp = s->format->BytesPerPixel;
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bpp, static_cast<size_t>(bpp));
    TRgba c{};
    SDL_GetRGBA(pixel, s->format, &c.R, &c.G, &c.B, &c.A);
    if ((s->flags & SDL_SRCCOLORKEY) && pixel == s->format->colorkey) c.A = 0;
    return c;
}

std::string Name(const TCase& c)
{
    static const char* const Alphas[] = {"", " with tRNS key", " with translucent tRNS"};
    return "colour type " + std::to_string(c.ColorType) + ", " + std::to_string(c.Depth) + " bits" +
        Alphas[static_cast<int>(c.Alpha)];
}

std::vector<TCase> AllForms()
{
    std::vector<TCase> cases;
    for (uint8_t depth : {1, 2, 4, 8, 16})
        for (TAlpha a : {TAlpha::None, TAlpha::Key}) cases.push_back({0, depth, a});
    for (uint8_t depth : {1, 2, 4, 8})
        for (TAlpha a : {TAlpha::None, TAlpha::Key, TAlpha::Translucent}) cases.push_back({3, depth, a});
    for (uint8_t depth : {8, 16}) {
        cases.push_back({2, depth, TAlpha::None});
        cases.push_back({2, depth, TAlpha::Key});
        cases.push_back({4, depth, TAlpha::None});
        cases.push_back({6, depth, TAlpha::None});
    }
    return cases;
}

// Counts the pixels of the file that differ from what the format says, and reports the first of them.
void ExpectDecodedAsTheFormatSays(const std::string& bytes, const TFixture& f, const std::string& name)
{
    WriteFile("form.png", bytes);
    for (int code : {ConvertNone, ConvertAlpha}) {
        TStdoutCapture out;
        SurfacePtr image = LoadImage("form.png", code);
        EXPECT_TRUE(out.Lines().empty()) << name;
        ASSERT_EQ(image->w, static_cast<int>(Width)) << name;
        ASSERT_EQ(image->h, static_cast<int>(Height)) << name;
        int wrong = 0;
        for (uint32_t y = 0; y < Height; ++y) {
            for (uint32_t x = 0; x < Width; ++x) {
                const TRgba want = f.Expected[y * Width + x];
                const TRgba got = Read(image.get(), static_cast<int>(x), static_cast<int>(y));
                const bool same =
                    got.A == want.A && (want.A == 0 || (got.R == want.R && got.G == want.G && got.B == want.B));
                if (!same && wrong++ == 0)
                    ADD_FAILURE() << name << ", code " << code << ", pixel " << x << "," << y << ": got " << int(got.R)
                                  << " " << int(got.G) << " " << int(got.B) << " " << int(got.A) << ", want "
                                  << int(want.R) << " " << int(want.G) << " " << int(want.B) << " " << int(want.A);
            }
        }
    }
}

// A chunk of that type and body, its check left wrong: the decoders skip ancillary chunks, the walk keeps none.
std::string Ancillary(const std::string& body)
{
    const uint32_t n = static_cast<uint32_t>(body.size());
    return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                       static_cast<char>(n)} +
        "tEXt" + body + std::string(4, '\0');
}
}

TEST(PngForms, EveryColourTypeAndDepthDecodesAsTheFormatSays)
{
    TScratchDir dir(false);
    for (const TCase& c : AllForms()) {
        const TFixture f = Make(c);
        ExpectDecodedAsTheFormatSays(PngOfForm(f.Form), f, Name(c));
    }
}

// The transparent colour of the forms decoded apart counts wherever it stands before the image data: after
// another chunk, or after thousands of them.
TEST(PngForms, ATransparentColourAfterOtherChunksStillCounts)
{
    TScratchDir dir(false);
    const size_t afterHeader = 8 + 25;
    for (const TCase& c :
         {TCase{0, 8, TAlpha::Key}, TCase{0, 16, TAlpha::Key}, TCase{0, 2, TAlpha::Key}, TCase{2, 16, TAlpha::Key}}) {
        const TFixture f = Make(c);
        const std::string png = PngOfForm(f.Form);
        std::string many;
        for (int i = 0; i < 5000; ++i) many += Ancillary("");
        for (const auto& [where, planted] :
             {std::pair{"one chunk before tRNS", Ancillary("Comment\0x")}, std::pair{"5000 chunks before tRNS", many}})
            ExpectDecodedAsTheFormatSays(png.substr(0, afterHeader) + planted + png.substr(afterHeader), f,
                                         Name(c) + ", " + where);
    }
}
