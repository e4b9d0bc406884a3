// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_basic_menu.h"

#include "u_ticks.h"

// Keeps a list with one current item and draws the rows around it. StartScroll changes Current at
// once and sets Offset to one row's height, so the rows first appear where they were; Draw then
// brings Offset back to 0 as the clock's steps pass. Drawing also feeds the events: the hit area
// of the highlighted row is set by DrawRow, so a click on that row is tested against the bar last
// drawn.
TWidgetBasicMenu::TWidgetBasicMenu(int32_t width, int32_t height, int32_t pictureWidth, int32_t pictureHeight,
                                   TFontSize fontSize, const TFont& font)
    : TWidgetBasic(width, height), FontSize(fontSize),
      Font(font), PictureRect{25, static_cast<Sint16>((height - pictureHeight) / 2), static_cast<Uint16>(pictureWidth),
                              static_cast<Uint16>(pictureHeight)},
      ListX(static_cast<Uint16>(25 + pictureWidth + 25)), ListWidth(static_cast<Uint16>(width - ListX - 10)),
      ListHeight(static_cast<Uint16>(height - 80)), ItemHeight(font.CellSize(fontSize).h + 10),
      UpButton(std::make_unique<TWidgetButton>(ListWidth, 30, "top.png", "", font)),
      DownButton(std::make_unique<TWidgetButton>(ListWidth, 30, "bottom.png", "", font)),
      SelectButton(std::make_unique<TWidgetButton>(100, 24, "bottom.png", "", font)),
      BackColour(SDL_MapRGB(Surface->format, 0, 0, 0)), BarColour(SDL_MapRGB(Surface->format, 48, 48, 48))
{
    // The buttons are placed in the menu's own coordinates, which is why ProcessEvent tests them
    // with the local event.
    UpButton->SetPosition(ListX, 0);
    DownButton->SetPosition(ListX, height - 30);
}

void TWidgetBasicMenu::AddItem(const std::string& text, int32_t code, SurfacePtr picture)
{
    // Both images are rendered once here, so that drawing a row is only a blit.
    TWidgetBasicMenuItem item{text, code, std::move(picture), Font.RenderText(text, FontSize, BackColour),
                              Font.RenderText(text, FontSize, BarColour)};
    SDL_SetAlpha(item.NormalImage.get(), SDL_SRCALPHA, 128);
    Items.push_back(std::move(item));
}

// Jumps without sliding and marks the item as chosen. The first item with the code wins; an
// unknown code changes nothing.
void TWidgetBasicMenu::SelectCode(int32_t code)
{
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Code != code) continue;
        Animating = false;
        Offset = 0;
        Current = static_cast<int32_t>(i);
        Chosen = code;
        return;
    }
}

int32_t TWidgetBasicMenu::SelectedCode() const { return Items.empty() ? -1 : Items[static_cast<size_t>(Current)].Code; }

int32_t TWidgetBasicMenu::WrapIndex(int32_t delta, bool wrap)
{
    int32_t i = Current + delta;
    const auto count = static_cast<int32_t>(Items.size());
    // The remainder of a negative number is negative in C++, hence the second step: from item 0 of
    // 5, moving by -1 gives -1, then 4, the last item.
    if (wrap && count > 0) i = ((i % count) + count) % count;
    // Draw calls this for its rows too, which is how drawing a filled list clears the choice.
    Chosen = -1;
    return i;
}

void TWidgetBasicMenu::StartScroll(bool up)
{
    // A press during a slide is dropped, so the selection moves by at most one item per slide.
    if (Animating) return;
    Animating = true;
    Current = WrapIndex(up ? -1 : 1, true);
    Offset = up ? -ItemHeight : ItemHeight;
    ScrollSteps.Start(Ticks());
}

bool TWidgetBasicMenu::ProcessEvent(const SDL_Event& event)
{
    const SDL_Event local = LocalEvent(event);
    if (IsKeyDown(event, SDLK_RETURN) || (IsMouseDown(event) && SelectButton->HandleEvent(local))) {
        Chosen = SelectedCode();
        return false;
    }
    Chosen = -1;
    if (IsKeyDown(event, SDLK_UP))
        StartScroll(true);
    else if (IsKeyDown(event, SDLK_DOWN))
        StartScroll(false);
    else if (IsMouseDown(event) && UpButton->HandleEvent(local))
        StartScroll(true);
    else if (IsMouseDown(event) && DownButton->HandleEvent(local))
        StartScroll(false);
    return true;
}

bool TWidgetBasicMenu::HandleEvent(const SDL_Event& event)
{
    if (!TWidgetBasic::HandleEvent(event)) return false;
    // The result is dropped: a press inside the menu counts as taken even when it hits no button,
    // and owners learn of a choice from Chosen.
    ProcessEvent(event);
    return true;
}

void TWidgetBasicMenu::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, BackColour);
    // Several steps may be due after a slow frame; the loop stops early once the list is at rest.
    for (int32_t steps = Animating ? ScrollSteps.Advance(Ticks()) : 0; steps > 0 && Animating; --steps) {
        const int32_t before = Offset;
        Offset += before < 0 ? 10 : -10;
        // Reaching or passing 0 ends the slide, since a row's height need not be a multiple of 10:
        // 26 goes to 16, 6, then -4, which becomes 0.
        if (before == 0 || (before < 0 ? Offset >= 0 : Offset <= 0)) {
            Offset = 0;
            Animating = false;
        }
    }
    if (!Items.empty()) {
        const TWidgetBasicMenuItem& current = Items[static_cast<size_t>(Current)];
        SDL_Rect at = PictureRect;
        SDL_BlitSurface(current.Picture.get(), nullptr, s, &at);
        const int32_t n = ListHeight / ItemHeight, half = n / 2;
        // One row more than fits at either end fills the gap while sliding. With n = 4 and half =
        // 2, r runs from 0 to 5 and the current item is at r = 3.
        for (int32_t r = 0; r <= n + 1; ++r) {
            // Without wrapping, the index may fall outside the list; such rows stay empty.
            const int32_t index = WrapIndex(r - half - 1, false);
            if (index >= 0 && index < static_cast<int32_t>(Items.size()))
                DrawRow(r, Items[static_cast<size_t>(index)], current.Code);
        }
    }
    // Drawn last, so they cover the rows that pass beneath them.
    for (TWidgetButton* button : {UpButton.get(), DownButton.get()}) {
        button->Draw();
        SDL_Rect at = button->Rect;
        SDL_BlitSurface(button->Surface.get(), nullptr, s, &at);
    }
}

void TWidgetBasicMenu::DrawRow(int32_t row, const TWidgetBasicMenuItem& item, int32_t currentCode)
{
    SDL_Surface* s = Surface.get();
    SDL_Rect at{static_cast<Sint16>(ListX + (ListWidth - item.NormalImage->w) / 2),
                static_cast<Sint16>((row - 1) * ItemHeight + Offset), 0, 0};
    // The bar appears only at rest. Rows are matched by code, so the items' codes must differ for
    // just one to be highlighted.
    if (Offset != 0 || item.Code != currentCode) {
        SDL_BlitSurface(item.NormalImage.get(), nullptr, s, &at);
        return;
    }
    // ItemHeight is the font's cell plus 10, so starting 5 higher leaves an equal margin above and
    // below the text.
    SDL_Rect bar{static_cast<Sint16>(ListX), static_cast<Sint16>((row - 1) * ItemHeight - 5), ListWidth,
                 static_cast<Uint16>(ItemHeight)};
    SelectButton->Rect = bar;
    SDL_FillRect(s, &bar, BarColour);
    SDL_BlitSurface(item.HighlightImage.get(), nullptr, s, &at);
}
