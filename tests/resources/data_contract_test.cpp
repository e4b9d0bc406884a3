// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the committed data/ directory to the names and picture layouts the game loads:
// a missing file or a picture of the wrong shape fails here, not in a match.
#include "u_projectile_table.h"
#include "u_weapon_table.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Null when the picture can't be read, with the reason left in IMG_GetError; each caller asserts
// on it before use. The returned owner frees the surface.
Surface load(const std::string& path) { return Surface(IMG_Load(path.c_str()), SDL_FreeSurface); }

// The terrains the generator makes, from the arena that fills a 1920 x 1080 screen to the great peaks;
// the set-up panel and config.txt name them by file.
struct TerrainSize {
    std::string name;
    int w, h;
};
// Three tests lean on this table: shapes() demands these exact sizes, the ground test needs at
// least this many fore_ files, and the standing test opens each by name.
const std::vector<TerrainSize> kTerrains = {{"arena", 1960, 1160},   {"basic", 2000, 1000},    {"islands", 2400, 1000},
                                            {"caves", 2000, 1200},   {"canyon", 2200, 1000},   {"jungle", 2400, 1200},
                                            {"beach", 2400, 1000},   {"skyisles", 2400, 1400}, {"desert", 2400, 1100},
                                            {"volcano", 2400, 1100}, {"ruins", 2400, 1100},    {"mine", 2000, 1100},
                                            {"glacier", 2400, 1200}, {"peaks", 4096, 3072}};

// A layout rule: exact size (0 = any), a width and height divisor, and whether alpha is required.
struct Shape {
    std::string path;
    int w = 0, h = 0;
    // A divisor of 1 accepts any size; 0 must not be used, as the test takes the remainder.
    int wDiv = 1, hDiv = 1;
    bool alpha = false;
};

// Builds the whole list from names and numbers without opening a picture, and each entry becomes
// one test of DataContract. A path may appear only once, because the test's name is derived from
// it.
std::vector<Shape> shapes()
{
    std::vector<Shape> s;
    auto game = [&](const std::string& name, int w = 0, int h = 0, int wDiv = 1, int hDiv = 1) {
        s.push_back({"data/game-images/" + name, w, h, wDiv, hDiv, true});
    };
    // The sheet has 95 cells side by side, so its width must divide by 95.
    for (const char* f : {"font_big.png", "font_medium.png", "font_small.png"})
        s.push_back({std::string("data/fonts/") + f, 0, 0, 95, 1, true});
    for (int t = 0; t < 4; ++t) {
        for (int v = 0; v < 2; ++v) game("flags-" + std::to_string(t) + "-" + std::to_string(v) + ".png");
        game("vump-bellyhead-" + std::to_string(t) + ".png", 0, 0, 2, 1);
    }
    // Every row of the catalogues, by the names the game loads: a weapon or a kind without its
    // pictures fails here under its own name.
    for (int32_t id = 0; id < WeaponCount; ++id) {
        game(WeaponImageName(id, false));
        game(WeaponImageName(id, true));
        game(WeaponIconName(id), 32, 32);
    }
    // A kind that is not turned along its flight is drawn as its box is, so its picture is that box.
    for (const TProjectileRow& row : ProjectileRows)
        game(ProjectileImageName(row.Kind), row.Rotates ? 0 : row.Width, row.Rotates ? 0 : row.Height);
    game("vump-legs.png", 32, 192);
    for (const char* f : {"big-arrow.png", "vump-base.png", "vump-dead.png", "weapons-nothing-left.png",
                          "weapons-nothing-right.png", "bubble.png", "emotivump-idea.png", "emotivump-telepod.png",
                          "big-arrow-rotate.png", "rope_node.png", "award.png"})
        game(f);
    game("water_front.png", 350);
    game("water_back.png", 350);
    game("wind_sock-left.png");
    game("wind_sock-right.png");
    game("weapons-min-cross.png", 32, 32);
    // Frames are stacked in one column, so the height must divide by their number: 192 passes for
    // 6 frames, 200 leaves 2 and fails.
    game("explosion-frames.png", 0, 0, 1, 6);
    game("smoke-frames.png", 0, 0, 1, 6);
    game("tinysmoke-frames.png", 0, 0, 1, 4);
    game("particles-confetti.png", 0, 0, 1, 5);
    game("particles-firesmoke.png", 0, 0, 1, 6);
    game("explosif.png", 28, 28);
    game("gift-healing.png", 32, 32);
    game("gift-surprise.png", 32, 32);
    game("parachute.png", 48);
    game("esc-menu-bg.png", 500, 300);
    auto other = [&](const std::string& name, int w = 0, int h = 0, bool alpha = false) {
        s.push_back({"data/other-images/" + name, w, h, 1, 1, alpha});
    };
    other("icon.png", 0, 0, true);
    other("cursor.png", 0, 0, true);
    other("loading.png");
    other("mainmenu-bg.png", 800, 600);
    other("options-bg.png", 800, 600);
    other("fracassor.small.png", 0, 0, true);
    for (const char* m : {"quick_match", "options", "credits", "quit"})
        other(std::string("mainmenu-items-") + m + ".png", 128, 128, true);
    for (const char* o : {"music", "sounds", "fullscreen", "scrolling"})
        other(std::string("options-items-") + o + ".png", 128, 128);
    other("widgets-cross.png", 128, 128);
    for (const char* b : {"cancel.png", "ok.png", "top.png", "bottom.png", "quit-mini.png"}) other(b);
    for (const auto& t : kTerrains) s.push_back({"data/maps/fore_" + t.name + ".png", t.w, t.h, 1, 1, true});
    for (const char* b : {"day", "sunset", "night", "desert", "peaks", "volcano", "caves"})
        s.push_back({std::string("data/maps/back_") + b + ".png", 2048, 1536, 1, 1, false});
    return s;
}

// A failing case names its file and rule, not a dump of the bytes of its parameter.
void PrintTo(const Shape& sh, std::ostream* out)
{
    *out << sh.path << " (" << (sh.w ? std::to_string(sh.w) : "any") << " x " << (sh.h ? std::to_string(sh.h) : "any")
         << ", width a multiple of " << sh.wDiv << ", height of " << sh.hDiv << (sh.alpha ? ", with alpha" : "") << ")";
}

class DataContract : public ::testing::TestWithParam<Shape> {};

TEST_P(DataContract, PictureHasItsLayout)
{
    const Shape& sh = GetParam();
    Surface img = load(sh.path);
    ASSERT_TRUE(img) << sh.path << ": " << IMG_GetError();
    EXPECT_GT(img->w, 0) << sh.path;
    EXPECT_GT(img->h, 0) << sh.path;
    if (sh.w) {
        EXPECT_EQ(img->w, sh.w) << sh.path;
    }
    if (sh.h) {
        EXPECT_EQ(img->h, sh.h) << sh.path;
    }
    EXPECT_EQ(img->w % sh.wDiv, 0) << sh.path << " width " << img->w;
    EXPECT_EQ(img->h % sh.hDiv, 0) << sh.path << " height " << img->h;
    if (sh.alpha) {
        EXPECT_NE(img->format->Amask, 0u) << sh.path << " has no alpha channel";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DataContract, ::testing::ValuesIn(shapes()),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                             std::string n = i.param.path.substr(5);
                             // GoogleTest takes only letters, digits and underscores in a name:
                             // fonts/font_big.png becomes fonts_font_big_png. Two paths that
                             // differ only in punctuation would collide.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(DataContractFonts, CellsAreThreeQuartersOfTheHeight)
{
    for (const char* f : {"data/fonts/font_big.png", "data/fonts/font_medium.png", "data/fonts/font_small.png"}) {
        Surface img = load(f);
        ASSERT_TRUE(img) << f;
        // The cell width is rounded down: a sheet 18 high has cells of 54 / 4 = 13 and must be 95
        // * 13 = 1235 wide.
        EXPECT_EQ(img->w, 95 * (3 * img->h / 4)) << f;
    }
}

TEST(DataContractCreature, BodyHalvesMatchTheFrameAndTheLegs)
{
    for (int t = 0; t < 4; ++t) {
        Surface body = load("data/game-images/vump-bellyhead-" + std::to_string(t) + ".png");
        ASSERT_TRUE(body);
        EXPECT_EQ(body->w, 32) << "two halves of the 16-pixel frame";
        EXPECT_LE(body->h + 24, 50) << "body and legs fit the 50-pixel frame";
    }
}

// Every pixel's alpha from a 32-bit RGBA PNG.
std::vector<Uint8> alphas(SDL_Surface* s)
{
    std::vector<Uint8> a;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are pitch bytes apart, which can exceed w * 4, and the step of 4 bytes relies
            // on 32-bit pixels.
            Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
            Uint8 r, g, b, al;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &al);
            // Values are added row by row from the top, so the pixel at x, y ends up at index y *
            // w + x, the order StandingShare reads.
            a.push_back(al);
        }
    SDL_UnlockSurface(s);
    return a;
}

std::vector<fs::path> maps(const std::string& prefix)
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator("data/maps"))
        if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path().extension() == ".png")
            out.push_back(e.path());
    return out;
}

TEST(DataContractMaps, TerrainsHaveGroundAndSky)
{
    auto terrains = maps("fore_");
    // More files than the table lists are allowed, and the extra ones meet the same checks below.
    ASSERT_GE(terrains.size(), kTerrains.size());
    for (const auto& p : terrains) {
        Surface img = load(p.string());
        ASSERT_TRUE(img) << p;
        // alphas() reads four bytes a pixel, so the depth is settled before it is called.
        ASSERT_EQ(img->format->BitsPerPixel, 32) << p;
        ASSERT_NE(img->format->Amask, 0u) << p;
        size_t ground = 0;
        auto a = alphas(img.get());
        for (Uint8 v : a) ground += v >= 128;
        // For arena, 1960 x 1160 = 2273600 pixels, ground must number more than 227360 and fewer
        // than 2046240.
        EXPECT_GT(ground, a.size() / 10) << p << " has too little ground";
        EXPECT_LT(ground, a.size() * 9 / 10) << p << " has too little sky";
        // as wide as a 1920 x 1080 screen, so that no terrain is lost in it
        EXPECT_GE(img->w, 1920) << p;
        EXPECT_GE(img->w * img->h, 2000 * 1000) << p;
    }
}

// Where a Vump can be put down as a match places it: a 16 x 50 box free at its top and bottom rows and
// down its sides' first 16 pixels, with ground in the row under its feet. Counted over every place the
// placement draws from.
double StandingShare(const std::vector<Uint8>& alpha, int w, int h)
{
    const int W = 16, H = 50;
    // Anything outside the picture counts as free.
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && alpha[size_t(y) * w + x] >= 128; };
    // solid pixels in the row before x, and in the column above y
    std::vector<int> row(size_t(w + 1) * h), col(size_t(h + 1) * w);
    // Running counts let each place be judged with a few subtractions instead of rereading its
    // edges, which matters over the 12329760 places of peaks. Each row has w + 1 entries, the
    // first 0, so entry x + 1 counts the solid pixels from 0 to x.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) row[size_t(y) * (w + 1) + x + 1] = row[size_t(y) * (w + 1) + x] + solid(x, y);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) col[size_t(x) * (h + 1) + y + 1] = col[size_t(x) * (h + 1) + y] + solid(x, y);
    // True when a solid pixel lies in columns x0 to x1, both included. With solid pixels at 3 and
    // 4, entry 4 is 1 and entry 21 is 2, so a query from 4 to 20 finds one. Columns past the right
    // edge are clipped, and a row outside the picture counts as free.
    auto rowHas = [&](int y, int x0, int x1) {
        return y >= 0 && y < h && row[size_t(y) * (w + 1) + std::min(x1 + 1, w)] > row[size_t(y) * (w + 1) + x0];
    };
    // The vertical twin: rows y0 to y1 of column x, both included.
    auto colHas = [&](int x, int y0, int y1) {
        return x >= 0 && x < w && col[size_t(x) * (h + 1) + std::min(y1 + 1, h)] > col[size_t(x) * (h + 1) + y0];
    };
    size_t places = 0, draws = 0;
    // The last y is h - 51, whose ground row would be h, outside the picture, so the bottom edge
    // itself doesn't count as ground.
    for (int y = 0; y < h - H; ++y)
        for (int x = 0; x < w - W; ++x) {
            ++draws;
            // For y = 100 this wants ground in row 151, none in rows 100 and 150, and none in the
            // two side columns from row 100 to 116. Solid pixels elsewhere inside the box are not
            // looked at.
            places += rowHas(y + H + 1, x, x + W) && !rowHas(y + H, x, x + W) && !rowHas(y, x, x + W) &&
                !colHas(x, y, y + W) && !colHas(x + W, y, y + W);
        }
    // A picture no wider than 16 or no higher than 50 has no draws and scores 0 instead of
    // dividing by zero.
    return draws ? double(places) / double(draws) : 0;
}

// Each Vump gets 10000 draws: with 0.08 % of them standing places, a Vump finds one but for a chance
// of e^-8 (1 in 3000); one that misses is placed by the slower scan of every standing place.
TEST(DataContractMaps, EveryTerrainHasRoomToStand)
{
    for (const auto& t : kTerrains) {
        std::string path = "data/maps/fore_" + t.name + ".png";
        Surface img = load(path);
        ASSERT_TRUE(img) << path;
        double share = StandingShare(alphas(img.get()), img->w, img->h);
        // The share is a fraction, so 0.0008 is the 0.08 % above, 8 hits expected in 10000 draws;
        // the texts multiply by 100 to show percent.
        EXPECT_GT(share, 0.0008) << path << ": " << share * 100 << " % of the draws find a standing place";
        std::printf("%s: %.3f %% of the draws find a standing place\n", path.c_str(), share * 100);
    }
}

TEST(DataContractMaps, BackgroundsCoverTheLargestScreen)
{
    auto backs = maps("back_");
    // Seven is the number of backgrounds shapes() lists at exactly 2048 x 1536; further files may
    // be larger but not smaller.
    ASSERT_GE(backs.size(), 7u);
    for (const auto& p : backs) {
        Surface img = load(p.string());
        ASSERT_TRUE(img) << p;
        EXPECT_GE(img->w, 2048) << p;
        EXPECT_GE(img->h, 1536) << p;
    }
}

// Opens the audio device once for both tests, because Mix_LoadWAV converts clips to the format of
// the open device. The outcome goes into opened, which each test asserts first.
class DataContractSound : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The final 0 keeps a driver already set in the environment. The call must come before
        // SDL_InitSubSystem, which reads the variable.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 512) == 0;
    }
    static void TearDownTestSuite()
    {
        // The mixer closes before the subsystem it plays through, and only if it was opened.
        if (opened) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static bool opened;
};
bool DataContractSound::opened = false;

TEST_F(DataContractSound, EveryEffectAndTheMusicLoad)
{
    ASSERT_TRUE(opened) << Mix_GetError();
    for (const char* f : {"jump.wav", "fire.wav", "arrow.wav", "plant.wav", "explosion.wav", "han.ogg", "bounce.wav",
                          "throw.wav", "earthquake.wav", "waterfall.wav", "objectfall.wav", "takeobject.wav",
                          "plane.wav", "fuiii.wav", "telepod.wav"}) {
        Mix_Chunk* c = Mix_LoadWAV((std::string("data/noise/") + f).c_str());
        EXPECT_NE(c, nullptr) << f << ": " << Mix_GetError();
        if (c) {
            // A clip can load and still hold no samples, so its length is checked as well.
            EXPECT_GT(c->alen, 0u) << f;
            Mix_FreeChunk(c);
        }
    }
    Mix_Music* m = Mix_LoadMUS("data/noise/temp_islandam.ogg");
    EXPECT_NE(m, nullptr) << Mix_GetError();
    if (m) Mix_FreeMusic(m);
}

TEST_F(DataContractSound, EveryVoiceGroupHasSeveralClips)
{
    ASSERT_TRUE(opened) << Mix_GetError();
    for (const char* group : {"turn", "success", "fail", "suffer", "dead", "win", "fly"}) {
        int clips = 0;
        for (const auto& e : fs::directory_iterator("data/noise/voices")) {
            if (e.path().filename().string().rfind(group, 0) != 0) continue;
            Mix_Chunk* c = Mix_LoadWAV(e.path().c_str());
            EXPECT_NE(c, nullptr) << e.path();
            if (c) {
                // Only clips that load are counted, so a broken file can't help fill the quota of
                // two.
                ++clips;
                Mix_FreeChunk(c);
            }
        }
        EXPECT_GE(clips, 2) << group;
    }
}

TEST(DataContractCredits, FramesNameTheirPictures)
{
    std::ifstream in("data/credits/credits.txt");
    ASSERT_TRUE(in) << "data/credits/credits.txt";
    int frames = 0, titles = 0;
    std::vector<std::string> images;
    for (std::string line; std::getline(in, line);) {
        // Strips the carriage return of a CRLF line; otherwise #Newframe would not compare equal
        // and picture names would end in one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "#Newframe") ++frames;
        if (line.rfind("#Title:", 0) == 0) ++titles;
        if (line.rfind("#Img:", 0) == 0) images.push_back(line.substr(5));
    }
    EXPECT_GE(frames, 3);
    EXPECT_EQ(titles, frames);
    EXPECT_EQ(images.size(), size_t(frames));
    for (const auto& i : images) {
        Surface img = load("data/credits/" + i);
        ASSERT_TRUE(img) << i;
        EXPECT_LE(img->w, 800) << i;
        EXPECT_LE(img->h, 400) << i;
    }
}

TEST(DataContractSize, WholeDirectoryStaysSmall)
{
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator("data"))
        if (e.is_regular_file()) total += e.file_size();
    // The limit is 40 MiB, 41943040 bytes, summed over regular files at every depth.
    EXPECT_LT(total, 40u * 1024 * 1024);
}

}  // namespace
