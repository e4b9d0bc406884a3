// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_panel_game.h"

#include "u_data_context.h"
#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_diag.h"

namespace {
template <class T>
T* AddTo(TWidgetPacker& packer, std::unique_ptr<T> child)
{
    T* added = child.get();
    packer.Add(std::move(child));
    return added;
}
}

TPanelGame::TPanelGame(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TPrefBase(display, context, font, noise), MainPacker(std::make_unique<TWidgetPacker>(700, 2, 1, 400)),
      QuitButton(std::make_unique<TWidgetButton>(150, 48, "cancel.png", "Quit", font)),
      PlayButton(std::make_unique<TWidgetButton>(150, 48, "ok.png", "Play !", font))
{
    TPreferences& p = *Context.Preferences;
    auto mapsRow = std::make_unique<TWidgetPacker>(700, 1, 3, 200);
    auto numbersRow = std::make_unique<TWidgetPacker>(700, 1, 4, 200);
    auto preview = std::make_unique<TWidgetPreview>();
    preview->SetMaps(SafeMapName(p.GameMap, DefaultGameMap), SafeMapName(p.GameBackground, DefaultGameBackground));
    preview->Draw();
    auto mapMenu = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    auto backgroundMenu = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    MapMenu = mapMenu.get();
    BackgroundMenu = backgroundMenu.get();
    FillMapMenus();
    MapMenu->Draw();
    BackgroundMenu->Draw();
    mapsRow->Add(std::move(backgroundMenu));
    mapsRow->Add(std::move(mapMenu));
    Preview = AddTo(*mapsRow, std::move(preview));
    TeamsNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, 200, "Teams :", 2, 4, &p.NbTeams, font));
    VumpsNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, 200, "Vumps :", 1, 300, &p.NbVumps, font));
    AiNumeric = AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(150, 200, "AI :", 0, 4, &p.NbAi, font));
    BoomBoxesNumeric =
        AddTo(*numbersRow, std::make_unique<TWidgetNumeric>(200, 200, "BoomBoxes :", 0, 100, &p.NbExplosifs, font));
    MapsRow = AddTo(*MainPacker, std::move(mapsRow));
    NumbersRow = AddTo(*MainPacker, std::move(numbersRow));
    if (!HasSelection()) {
        DiagLine("u_panel_game: data/maps needs at least one back_ and one fore_ image; a match cannot start.");
        PlayButton->SetActive(false);
    }
}

void TPanelGame::FillMapMenus()
{
    const TPreferences& p = *Context.Preferences;
    Maps = std::make_unique<TMaps>();
    for (size_t i = 0; i < Maps->Maps.size(); ++i) {
        const TMapEntry& entry = Maps->Maps[i];
        const auto code = static_cast<int32_t>(i);
        TWidgetBasicMenu* menu = entry.Kind == MapBackground ? BackgroundMenu : MapMenu;
        menu->AddItem(entry.Name, code, CreateSurface(0, 0, false));
        if (entry.FileName == (entry.Kind == MapBackground ? p.GameBackground : p.GameMap)) menu->SelectCode(code);
    }
}

void TPanelGame::ApplyMaps(const std::string& terrain, const std::string& background)
{
    Preview->SetMaps(terrain, background);
    Context.Preferences->GameMap = terrain;
    Context.Preferences->GameBackground = background;
}

bool TPanelGame::HasSelection() const { return MapMenu->SelectedCode() >= 0 && BackgroundMenu->SelectedCode() >= 0; }

bool TPanelGame::CanStart() const { return StartProblem().empty(); }

std::string TPanelGame::StartProblem() const
{
    if (!HasSelection()) return "no match without a background and a terrain.";
    for (const TWidgetBasicMenu* menu : {MapMenu, BackgroundMenu}) {
        const std::string& fileName = Maps->Maps[static_cast<size_t>(menu->SelectedCode())].FileName;
        const std::string problem = Preview->Problem(fileName);
        if (!problem.empty()) return "data/maps/" + fileName + " " + problem + ": choose another one.";
    }
    return "";
}

std::string TPanelGame::NoticeText() const
{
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

void TPanelGame::DrawNotice()
{
    const std::string text = NoticeText();
    if (!Notice || text != Shown) {
        Shown = text;
        Notice = Font.RenderText(text, FontSmall, 0);
    }
    SDL_Rect at{static_cast<Sint16>(BackgroundPos.x + (Background->w - Notice->w) / 2),
                static_cast<Sint16>(BackgroundPos.y + 562), 0, 0};
    SDL_BlitSurface(Notice.get(), nullptr, Display.Screen, &at);
}

void TPanelGame::UpdateLayout()
{
    TPrefBase::UpdateLayout();
    MainPacker->SetPosition(BackgroundPos.x + 50, BackgroundPos.y + 100);
    QuitButton->SetPosition(BackgroundPos.x + 50 + (350 - QuitButton->Rect.w) / 2, BackgroundPos.y + 500);
    PlayButton->SetPosition(BackgroundPos.x + 400 + (350 - PlayButton->Rect.w) / 2, BackgroundPos.y + 500);
}

bool TPanelGame::HandleEvent(const SDL_Event& event, uint8_t& action)
{
    bool goOn = true;
    MainPacker->HandleEvent(event);
    AiNumeric->SetRange(0, Context.Preferences->NbTeams - 1);
    const bool wantsStart = (IsMouseDown(event) && PlayButton->HandleEvent(event)) || IsKeyDown(event, SDLK_RETURN);
    if (IsMouseDown(event) && QuitButton->HandleEvent(event)) {
        goOn = false;
        action = ActBack;
    } else if (wantsStart && CanStart()) {
        goOn = false;
        action = HandOver(ActGame);
    } else if (wantsStart) {
        DiagLine("u_panel_game: " + StartProblem());
    }
    return TPrefBase::HandleEvent(event, action) && goOn;
}

void TPanelGame::Draw()
{
    TPrefBase::Draw();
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
