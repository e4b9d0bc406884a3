// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_statistics_screen.h"

#include "u_data_context.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_surface.h"

namespace {
// Turns the match statistics into one finished picture and shows it until the player leaves. The
// constructor loads the flags, BuildTable pastes the rows of BuildRow and the legend into Table,
// and the flags are then dropped; a frame only places and blits the result. Bands ties a counter
// to its colour, and the rows and the legend walk it in the same order, so BandNames and the
// wholes in BuildRow must keep that order as well.
struct TBand {
    int32_t TTeamStats::*Count;
    Uint8 R, G, B;
};
constexpr TBand Bands[3] = {{&TTeamStats::Deads, 150, 0, 0},
                            {&TTeamStats::Kills, 0, 150, 0},
                            {&TTeamStats::Suicides, 0, 0, 150}};
constexpr const char* BandNames[3] = {"Deads", "Kills", "Suicides"};

// A match of no Vumps has nothing to fill a bar with.
double Fraction(int32_t count, int32_t whole) { return whole > 0 ? static_cast<double>(count) / whole : 0.0; }

// The rectangle is local, so the clipping that SDL writes back into it never reaches a stored
// position.
void BlitAt(SDL_Surface* image, SDL_Surface* target, int32_t x, int32_t y)
{
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(image, nullptr, target, &at);
}

SurfacePtr BlackSurface(int32_t width, int32_t height)
{
    SurfacePtr s = CreateSurface(width, height, false);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    return s;
}
}

TStatisticsScreen::TStatisticsScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Background(LoadOtherImage("options-bg.png", ConvertOpaque))
{
    SurfacePtr title = font.RenderText("Game statistics", FontBig, 0);
    Title = BlackSurface(title->w, title->h);
    BlitAt(title.get(), Title.get(), 0, 0);
    const TStatistics& stats = Statistics();
    // Bounded by the size of Teams as well, because BuildRow uses a flag's index to look up the
    // team's counts.
    for (int32_t i = 0; i < stats.NbTeams && i < static_cast<int32_t>(stats.Teams.size()); ++i)
        Flags.push_back(LoadFlagImage(i, 0));
    // Must run between filling and clearing Flags: BuildTable takes the number of rows from it,
    // and BuildRow draws from it.
    Table = BuildTable();
    Flags.clear();
    Button = std::make_unique<TWidgetButton>(700, 24, "quit-mini.png", "Return to main menu", font);
}

const TStatistics& TStatisticsScreen::Statistics() const { return *Context.Statistics; }

SurfacePtr TStatisticsScreen::BuildTable() const
{
    SurfacePtr table = BlackSurface(700, 425);
    // With no flags the loop is skipped, so neither Flags[0] nor the division by teams is reached.
    const int32_t teams = static_cast<int32_t>(Flags.size());
    for (int32_t i = 0; i < teams; ++i) {
        SurfacePtr row = BuildRow(i, 700, Flags[0]->h + 15);
        // The upper 350 pixels are shared evenly among the teams: four rows start at 0, 87, 175
        // and 262.
        BlitAt(row.get(), table.get(), 0, i * 350 / teams);
    }
    SurfacePtr legend = BuildLegend();
    BlitAt(legend.get(), table.get(), 0, 350);
    return table;
}

SurfacePtr TStatisticsScreen::BuildRow(int32_t team, int32_t width, int32_t height) const
{
    SurfacePtr row = BlackSurface(width, height);
    SDL_Surface* s = row.get();
    SDL_Surface* flag = Flags[static_cast<size_t>(team)].get();
    const Uint32 grey = SDL_MapRGB(s->format, 50, 50, 50);
    // One pixel larger than the flag on each side, which leaves a grey border. A flag 40 high in a
    // row of 55 gives a frame at 6, 42 high, with the flag at 7.
    SDL_Rect frame{0, static_cast<Sint16>((height - flag->h) / 2 - 1), static_cast<Uint16>(flag->w + 2),
                   static_cast<Uint16>(flag->h + 2)};
    SDL_FillRect(s, &frame, grey);
    BlitAt(flag, s, frame.x + 1, frame.y + 1);
    const TStatistics& stats = Statistics();
    const TTeamStats& counts = stats.Teams[static_cast<size_t>(team)];
    // Fewer deaths than Vumps means that somebody in the team is still alive; an unfinished match
    // gives no award.
    if (stats.Finished && counts.Deads < stats.NbVumps) {
        SurfacePtr award = LoadGameImage("award.png");
        BlitAt(award.get(), s, 6, 5);
    }
    const int32_t x0 = flag->w + 10;
    // The count that fills each bar, in the order of Bands. Deaths and suicides are measured
    // against the team's own Vumps, kills against those of all teams: 5 Vumps in 4 teams give 5,
    // 20 and 5.
    const int32_t wholes[3] = {stats.NbVumps, stats.NbVumps * stats.NbTeams, stats.NbVumps};
    for (int32_t b = 0; b < 3; ++b) {
        const int32_t y = b * height / 3;
        // The last 60 pixels of the row are kept free for the number.
        SDL_Rect band{static_cast<Sint16>(x0), static_cast<Sint16>(y), static_cast<Uint16>(width - x0 - 60),
                      static_cast<Uint16>(height / 3)};
        InflateRect(band, -3);
        // The grey is filled before the band shrinks once more, so a rim of it stays visible
        // around the bar. The copy keeps SDL_FillRect from changing band when it clips.
        SDL_Rect filled = band;
        SDL_FillRect(s, &filled, grey);
        InflateRect(band, -1);
        const int32_t count = counts.*Bands[b].Count;
        DrawBar(s, band, SDL_MapRGB(s->format, Bands[b].R, Bands[b].G, Bands[b].B), true, Fraction(count, wholes[b]));
        SurfacePtr number = Font.RenderText(std::to_string(count), FontSmall, 0);
        BlitAt(number.get(), s, width - number->w, y);
    }
    return row;
}

SurfacePtr TStatisticsScreen::BuildLegend() const
{
    // The height is what the rows leave of the table: 425 - 350.
    constexpr int32_t W = 700, H = 75;
    SurfacePtr legend = BlackSurface(W, H);
    SDL_Surface* s = legend.get();
    for (int32_t i = 0; i < 3; ++i) {
        SurfacePtr word = Font.RenderText(BandNames[i], FontSmall, 0);
        // Centres the word in its third of the width. A word 60 wide in the first third starts at
        // (233 - 60) / 2 = 86, and its colour square at 46.
        const int32_t x = i * W / 3 + (W / 3 - word->w) / 2, y = (H - word->h) / 2;
        BlitAt(word.get(), s, x, y);
        SDL_Rect square{static_cast<Sint16>(x - 40), static_cast<Sint16>(y), static_cast<Uint16>(word->h),
                        static_cast<Uint16>(word->h)};
        SDL_FillRect(s, &square, SDL_MapRGB(s->format, Bands[i].R, Bands[i].G, Bands[i].B));
    }
    return legend;
}

bool TStatisticsScreen::HandleEvent(const SDL_Event& event, uint8_t& action)
{
    // Escape keeps the code of a close in the same frame.
    if (EndsOnQuitOrEscape(event, action, action)) return false;
    // A click on the button ends the screen but leaves action as it was.
    return !(IsMouseDown(event) && Button->HandleEvent(event));
}

void TStatisticsScreen::Layout()
{
    const SDL_Surface* s = Display.Screen;
    BackgroundPos.x = static_cast<Sint16>((s->w - Background->w) / 2);
    BackgroundPos.y = static_cast<Sint16>((s->h - Background->h) / 2);
    TitlePos.x = static_cast<Sint16>((s->w - Title->w) / 2);
    TitlePos.y = static_cast<Sint16>(BackgroundPos.y + 50);
    TablePos.x = static_cast<Sint16>(BackgroundPos.x + 50);
    TablePos.y = static_cast<Sint16>(BackgroundPos.y + 100);
    // The table is 425 high and starts at 100, so the button begins exactly where it ends.
    Button->SetPosition(BackgroundPos.x + (Background->w - 700) / 2, BackgroundPos.y + 525);
}

void TStatisticsScreen::Draw()
{
    SDL_Surface* s = Display.Screen;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    BlitAt(Background.get(), s, BackgroundPos.x, BackgroundPos.y);
    BlitAt(Title.get(), s, TitlePos.x, TitlePos.y);
    BlitWidget(*Button, s);
    BlitAt(Table.get(), s, TablePos.x, TablePos.y);
}

bool TStatisticsScreen::ScreenEvent(const SDL_Event& event, bool) { return HandleEvent(event, Action); }

bool TStatisticsScreen::DrawScreen()
{
    // Draw only reads the stored positions, so they must be set first; doing it every frame
    // follows a change of screen size.
    Layout();
    Draw();
    return true;
}
