// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_panel_game.h"

#include "u_data_context.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_diag.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

// Lets the player set up a match: the maps, the numbers of teams, vumps, AI and BoomBoxes, and the
// computer's levels. The constructor builds three rows inside MainPacker and keeps raw pointers to
// the widgets it needs later. An event goes to the packer first; then the AI range, the team roles
// and the paired background are brought into line with the new settings, and last comes the
// decision to leave or start. Draw copies the selected maps into the preview and the preferences
// before painting. StartProblem is the shared test behind CanStart, the on-screen notice and the
// diagnostic line.
static_assert(TPreferences::AiLevelLowest == AiLevelMin && TPreferences::AiLevelHighest == AiLevelMax &&
                  TPreferences::AiLevelUsual == AiLevelDefault,
              "the settings file keeps the levels the computer knows");

namespace {
template <class T>
T* AddTo(TWidgetPacker& packer, std::unique_ptr<T> child)
{
    // The pointer is taken before the move empties child; it does not own the widget and is valid
    // only while the widget lives.
    T* added = child.get();
    packer.Add(std::move(child));
    return added;
}

// The text broken at blanks into lines of at most width characters (a longer word is cut), and at most
// rows of them, the last ending in "..." when something is left out.
std::string WrapText(const std::string& text, size_t width, size_t rows)
{
    // Both width and rows must be at least 1: a width of 0 would cut nothing off a long word and
    // loop forever, and rows of 0 would leave no last line for the dots.
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // The 1 is the blank before the word. At width 10, "one two three four" breaks before
            // "three", as 7 + 1 + 5 is 13, while "three four" fits exactly.
            if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, ""));
            // At width 10 a word of 25 characters gives two full lines, and its last 5 characters
            // start the next line, where further words may follow.
            for (; word.size() > width; word.erase(0, width)) {
                if (!line.empty()) lines.push_back(std::exchange(line, ""));
                lines.push_back(word.substr(0, width));
            }
            line += (line.empty() ? "" : " ") + word;
        }
        // An empty paragraph adds no line, so blank lines of the text disappear.
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.size() > rows) {
        lines.resize(rows);
        std::string& last = lines.back();
        // Room for the dots is cut from the line's end only as far as needed: at width 10 "three
        // four" becomes "three f...", while "ab" becomes "ab...". A width of 3 or less leaves just
        // the dots.
        last = last.substr(0, std::min(last.size(), width > 3 ? width - 3 : 0)) + "...";
    }
    std::string wrapped;
    for (const std::string& line : lines) wrapped += (wrapped.empty() ? "" : "\n") + line;
    return wrapped;
}

SDL_Rect Offset(const SDL_Rect& r, int32_t x, int32_t y)
{
    return {static_cast<Sint16>(r.x + x), static_cast<Sint16>(r.y + y), r.w, r.h};
}
}

TMatchSetup MatchSetupOf(const TPreferences& p)
{
    TMatchSetup setup;
    setup.NbTeams = p.NbTeams;
    setup.NbVumps = p.NbVumps;
    setup.NbAi = p.NbAi;
    // Team 0 has no level among the settings read here, so its entry keeps the value that
    // TMatchSetup starts with.
    for (int32_t team = 1; team < MaxTeams; ++team) setup.AiLevels[static_cast<size_t>(team)] = p.AiLevel(team);
    setup.NbExplosifs = p.NbExplosifs;
    setup.GameMap = SafeMapName(p.GameMap, DefaultGameMap);
    setup.GameBackground = SafeMapName(p.GameBackground, DefaultGameBackground);
    return setup;
}

TPanelGame::TPanelGame(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TPrefBase(display, context, font, noise), MainPacker(std::make_unique<TWidgetPacker>(700, 3, 1, PackerHeight)),
      QuitButton(std::make_unique<TWidgetButton>(150, 48, "cancel.png", "Quit", font)),
      PlayButton(std::make_unique<TWidgetButton>(150, 48, "ok.png", "Play !", font)),
      BackgroundLabel(font.RenderText("Background", FontSmall, 0)),
      TerrainLabel(font.RenderText("Terrain", FontSmall, 0))
{
    TPreferences& p = *Context.Preferences;
    auto mapsRow = std::make_unique<TWidgetPacker>(700, 1, 3, MapsHeight);
    auto numbersRow = std::make_unique<TWidgetPacker>(700, 1, 4, NumbersHeight);
    auto levelsRow = std::make_unique<TWidgetPacker>(700, 1, 3, LevelsHeight);
    auto preview = std::make_unique<TWidgetPreview>();
    preview->SetMaps(SafeMapName(p.GameMap, DefaultGameMap), SafeMapName(p.GameBackground, DefaultGameBackground));
    preview->Draw();
    auto mapMenu = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    auto backgroundMenu = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    MapMenu = mapMenu.get();
    BackgroundMenu = backgroundMenu.get();
    // FillMapMenus adds items through MapMenu and BackgroundMenu, so both must be set by now.
    // Moving the widgets into the row afterwards changes their owner, not their address.
    FillMapMenus();
    MapMenu->Draw();
    BackgroundMenu->Draw();
    mapsRow->Add(std::move(backgroundMenu));
    mapsRow->Add(std::move(mapMenu));
    Preview = AddTo(*mapsRow, std::move(preview));
    const int32_t h = NumberHeight;
    // The number widgets get pointers to the fields of the preferences, so the preferences must
    // outlive them.
    TeamsNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, h, "Teams :", 2, 4, &p.NbTeams, font));
    VumpsNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, h, "Vumps :", 1, 300, &p.NbVumps, font));
    AiNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, h, "AI :", 0, 4, &p.NbAi, font));
    BoomBoxesNumeric =
        AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(200, h, "BoomBoxes :", 0, 100, &p.NbExplosifs, font));
    // Team 0 has no level widget, hence the shift by one: team 1 is at index 0 of Levels.
    for (int32_t team = 1; team < MaxTeams; ++team)
        Levels[static_cast<size_t>(team - 1)] =
            AddTo(*levelsRow, std::make_unique<TWidgetLevel>(team, &p.AiLevel(team), font));
    MapsRow = AddTo(*MainPacker, std::move(mapsRow));
    NumbersRow = AddTo(*MainPacker, std::move(numbersRow));
    LevelsRow = AddTo(*MainPacker, std::move(levelsRow));
    // The rows differ in height: stacked one under the other, not in even cells.
    MapsRow->SetPosition(0, 0);
    NumbersRow->SetPosition(0, NumbersY);
    LevelsRow->SetPosition(0, LevelsY);
    for (const auto& number : NumbersRow->Children) number->SetPosition(number->Rect.x, -NumberHidden);
    UpdateLevels();
    // Recording the starting terrain keeps PairSky from replacing the saved background on the
    // first event.
    PairedTerrain = MapMenu->SelectedCode();
    if (!HasSelection()) {
        DiagLine("u_panel_game: data/maps needs at least one back_ and one fore_ image; a match cannot start.");
        // Return can start a match without the button, so HandleEvent asks CanStart as well.
        PlayButton->SetActive(false);
    }
}

void TPanelGame::FillMapMenus()
{
    const TPreferences& p = *Context.Preferences;
    Maps = std::make_unique<TMaps>();
    for (size_t i = 0; i < Maps->Maps.size(); ++i) {
        const TMapEntry& entry = Maps->Maps[i];
        // The code is the index in Maps->Maps, which both lists share. If entries 0 and 2 are
        // backgrounds and entry 1 is a terrain, the background list holds codes 0 and 2 and the
        // terrain list holds 1.
        const auto code = static_cast<int32_t>(i);
        TWidgetBasicMenu* menu = entry.Kind == MapBackground ? BackgroundMenu : MapMenu;
        menu->AddItem(entry.Name, code, CreateSurface(0, 0, false));
        // A saved name that matches no file selects nothing here, and the list keeps the selection
        // it has.
        if (entry.FileName == (entry.Kind == MapBackground ? p.GameBackground : p.GameMap)) menu->SelectCode(code);
    }
}

void TPanelGame::ApplyMaps(const std::string& terrain, const std::string& background)
{
    Preview->SetMaps(terrain, background);
    Context.Preferences->GameMap = terrain;
    Context.Preferences->GameBackground = background;
}

// Codes are indexes from 0 up, so a negative one means that nothing is selected. Callers check
// this before they use a code as an index.
bool TPanelGame::HasSelection() const { return MapMenu->SelectedCode() >= 0 && BackgroundMenu->SelectedCode() >= 0; }

bool TPanelGame::CanStart() const { return StartProblem().empty(); }

std::string TPanelGame::StartProblem() const
{
    // This test must come first, since the loop below indexes Maps with both codes.
    if (!HasSelection()) return "no match without a background and a terrain.";
    // The terrain is checked before the background, and the first problem found is the one
    // reported.
    for (const TWidgetBasicMenu* menu : {MapMenu, BackgroundMenu}) {
        const std::string& fileName = Maps->Maps[static_cast<size_t>(menu->SelectedCode())].FileName;
        const std::string problem = Preview->Problem(fileName);
        if (!problem.empty()) return "data/maps/" + fileName + " " + problem + ": choose another one.";
    }
    return "";
}

std::string TPanelGame::NoticeText() const
{
    // Without a selection the start problem is left out of the notice; the constructor has already
    // sent a line about it to the diagnostics.
    std::string text = HasSelection() ? StartProblem() : "";
    const std::vector<TLeftOutMap>& left = Maps->LeftOut;
    if (!left.empty()) {
        if (!text.empty()) text += "\n";
        // The first file with its reason in short; standard output has every one in full.
        text += "Left out of the lists: " + std::to_string(left.size()) + (left.size() > 1 ? " files" : " file") +
            ", among them\n" + left[0].FileName + ": " + left[0].Reason.substr(0, left[0].Reason.find(" ("));
    }
    return text;
}

SDL_Rect TPanelGame::LabelRect(const TWidgetBasicMenu& menu, const SDL_Surface& label) const
{
    // Centred over the list's rows, just above the lists.
    const SDL_Rect list = Offset(menu.Rect, MainPacker->Rect.x + MapsRow->Rect.x, MainPacker->Rect.y + MapsRow->Rect.y);
    // A list at x 100 with ListX 10 and ListWidth 180 puts a label 60 wide at 100 + 10 + 60 = 170.
    return {static_cast<Sint16>(list.x + menu.ListX + (menu.ListWidth - label.w) / 2),
            static_cast<Sint16>(BackgroundPos.y + LabelsY), static_cast<Uint16>(label.w), static_cast<Uint16>(label.h)};
}

std::string TPanelGame::ShownNotice() const
{
    const int32_t cell = Font.CellSize(FontSmall).w;
    // The width in characters is the frame's width divided by the cell's; a cell width of 0 counts
    // as 1 to avoid a division by zero.
    return WrapText(NoticeText(), static_cast<size_t>(FrameWidth / (cell > 0 ? cell : 1)), NoticeRows);
}

SDL_Rect TPanelGame::NoticeRoom() const
{
    return {static_cast<Sint16>(BackgroundPos.x + FrameLeft), static_cast<Sint16>(BackgroundPos.y + NoticeY),
            FrameWidth, static_cast<Uint16>(NoticeRows * Font.CellSize(FontSmall).h)};
}

void TPanelGame::DrawLabels()
{
    for (const auto& [menu, label] :
         {std::pair{BackgroundMenu, BackgroundLabel.get()}, {MapMenu, TerrainLabel.get()}}) {
        SDL_Rect at = LabelRect(*menu, *label);
        SDL_BlitSurface(label, nullptr, Display.Screen, &at);
    }
}

void TPanelGame::DrawNotice()
{
    const std::string text = ShownNotice();
    // The text is rendered again only when it changes. The test for a null Notice covers the first
    // call, when an empty text could equal Shown although no surface exists yet.
    if (!Notice || text != Shown) {
        Shown = text;
        Notice = Font.RenderText(text, FontSmall, 0);
    }
    const SDL_Rect room = NoticeRoom();
    SDL_Rect at{static_cast<Sint16>(room.x + (room.w - Notice->w) / 2), room.y, 0, 0};
    SDL_BlitSurface(Notice.get(), nullptr, Display.Screen, &at);
}

void TPanelGame::UpdateLayout()
{
    // The base's layout goes first, as the positions below are offsets from BackgroundPos.
    TPrefBase::UpdateLayout();
    MainPacker->SetPosition(BackgroundPos.x + PackerX, BackgroundPos.y + PackerY);
    // Each button is centred in its own half, 50 to 400 or 400 to 750, so buttons 150 wide start
    // at 150 and 500.
    QuitButton->SetPosition(BackgroundPos.x + 50 + (350 - QuitButton->Rect.w) / 2, BackgroundPos.y + ButtonsY);
    PlayButton->SetPosition(BackgroundPos.x + 400 + (350 - PlayButton->Rect.w) / 2, BackgroundPos.y + ButtonsY);
}

void TPanelGame::UpdateLevels()
{
    const TPreferences& p = *Context.Preferences;
    for (TWidgetLevel* level : Levels) {
        using TRole = TWidgetLevel::TRole;
        const int32_t team = level->Team;
        // Absence is tested first, so IsComputerTeam is asked only about teams in the match. With
        // NbTeams 3, teams 1 and 2 get a playing role and team 3 is absent.
        level->SetRole(team >= p.NbTeams                             ? TRole::Absent
                           : IsComputerTeam(team, p.NbTeams, p.NbAi) ? TRole::Computer
                                                                     : TRole::Player);
    }
}

void TPanelGame::PairSky()
{
    const int32_t terrain = MapMenu->SelectedCode();
    // Pairing happens only when the terrain changes, so a background picked by hand stays until
    // another terrain is chosen.
    if (terrain == PairedTerrain) return;
    PairedTerrain = terrain;
    if (terrain < 0) return;
    // A terrain named "forest" looks for "back_forest.png"; if the list has no such file, the
    // background stays as it was.
    const std::string sky = "back_" + Maps->Maps[static_cast<size_t>(terrain)].Name + ".png";
    for (size_t i = 0; i < Maps->Maps.size(); ++i)
        if (Maps->Maps[i].FileName == sky) BackgroundMenu->SelectCode(static_cast<int32_t>(i));
}

bool TPanelGame::HandleEvent(const SDL_Event& event, uint8_t& action)
{
    bool goOn = true;
    MainPacker->HandleEvent(event);
    // The upper limit leaves at least one team to a player: 3 teams allow 0 to 2 for the AI. It
    // comes after the packer's handling because the same event may have changed NbTeams, and
    // before UpdateLevels, which reads both numbers.
    AiNumeric->SetRange(0, Context.Preferences->NbTeams - 1);
    UpdateLevels();
    PairSky();
    const bool wantsStart = (IsMouseDown(event) && PlayButton->HandleEvent(event)) || IsKeyDown(event, SDLK_RETURN);
    if (IsMouseDown(event) && QuitButton->HandleEvent(event)) {
        goOn = false;
        action = ActBack;
    } else if (wantsStart && CanStart()) {
        goOn = false;
        // HandOver marks this panel as Transient, so it leaves together with the match it starts.
        action = HandOver(ActGame);
    } else if (wantsStart) {
        DiagLine("u_panel_game: " + StartProblem());
    }
    // The base's call stands before goOn so that it sees the event even when the panel is already
    // ending; with the operands swapped, the short circuit would skip it.
    return TPrefBase::HandleEvent(event, action) && goOn;
}

void TPanelGame::Draw()
{
    TPrefBase::Draw();
    // Without this test a code of -1 would be cast to a huge index. The maps are applied before
    // Preview->Draw, so the preview shows the current selection.
    if (HasSelection()) {
        const auto& maps = Maps->Maps;
        ApplyMaps(maps[static_cast<size_t>(MapMenu->SelectedCode())].FileName,
                  maps[static_cast<size_t>(BackgroundMenu->SelectedCode())].FileName);
    }
    Preview->Draw();
    MapMenu->Draw();
    BackgroundMenu->Draw();
    MainPacker->Draw();
    SDL_Surface* s = Display.Screen;
    BlitWidget(*MainPacker, s);
    BlitWidget(*QuitButton, s);
    BlitWidget(*PlayButton, s);
    DrawLabels();
    DrawNotice();
}

void TPanelGame::Enter()
{
    TPrefBase::Enter();
    MainPacker->Draw();
}

// The lists' selections show in the same frame as the events that moved them.
bool TPanelGame::DrawScreen()
{
    Draw();
    return true;
}
