// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_controls_table.h"

#include <array>

namespace {
using enum TControlGroup;

// The keys and briefs of the match's rows stay short enough for one line each in an 800 x 600 window.
constexpr TControl Rows[] = {
    {Moving, "match", "Left, Right", "walk left or right", " (held: keeps walking)"},
    {Moving, "match", "Space", "jump", ""},
    {Moving, "match", "Tab", "switch to the team's next living Vump", ", as long as the current one has not acted yet"},
    {Moving, "match", "r", "throw the rope, or let go of it", " (it flies along the aim)"},
    {Moving, "match", "a, q", "shorten or lengthen the rope", ""},
    {Moving, "match", "h", "the Vump grunts", ""},
    {Moving, "match, dynamite lit", "arrows, Space", "still walk and jump away", " from it"},
    {AimingAndFiring, "match", "Up, Down", "raise or lower the aim", " by 6 degrees (held: keeps turning)"},
    {AimingAndFiring, "match", "Return", "fire; hold to charge a powered weapon",
     " (bow, bazooka, grenade, fragmentation bomb) and release it to fire (at full power it fires by itself)"},
    {AimingAndFiring, "match", "Shift+arrows", "move the target cross by 30 pixels",
     " (the weapons aimed at a point: BombarVump, Krisboul, Telepod)"},
    {AimingAndFiring, "match", "mouse motion", "move the target cross with the mouse",
     " pointer (weapons aimed at a point)"},
    {AimingAndFiring, "match", "left click on the field", "fire there, or take the Vump there",
     " (a weapon aimed at a point fires at the clicked point; otherwise the clicked Vump of the current team "
     "becomes the current Vump and the view centres there)"},
    {AimingAndFiring, "match, guided missile in flight", "Left, Right", "steer it", ""},
    {Weapons, "match", "Alt+Up, Alt+Down, wheel", "previous or next weapon", ""},
    {Weapons, "match", "w, right mouse button", "show or hide the inventory",
     "; the right button only while edge scrolling is off"},
    {Weapons, "match", "left click on an icon", "take that weapon",
     " from the inventory (hovering an icon shows its name and how many are left)"},
    {Camera, "match", "Ctrl+arrows", "scroll the view by 100 pixels", "; the view then stays where it is put"},
    {Camera, "match", "c", "give the view back to the game",
     " (in a normal turn also centre it on the current Vump); any plain key in a normal turn gives the view "
     "back too"},
    {Camera, "match", "left click on minimap", "centre the view on that point", ""},
    {Camera, "match", "pointer near an edge", "edge scrolling, when \"Scrolling\" is on", " in the settings"},
    {Camera, "match", "i", "full or compact info bar", ""},
    {Menus, "match", "F1", "show or hide the controls",
     " (the match is paused while they show; Escape hides them too)"},
    {Menus, "match", "Escape", "open or close the escape menu",
     "; while it is open the match is paused and says so: the world, the turn clock, the countdowns and the "
     "computer wait, and it goes on where it stood. Minimising the window or giving the focus to another one "
     "pauses it the same way"},
    {Menus, "escape menu", "Up, Down, clicks on its arrows", "move through its three rows",
     ": \"Return to game\", \"Options\" (the settings panel, back to the same match) and \"Quit game\" (to the "
     "statistics, without awards)"},
    {Menus, "escape menu", "Return, click on the highlighted row", "choose",
     "; while the menu is open no key walks, aims or fires"},
    {Menus, "main menu", "Up, Down, clicks on the arrows above and below the list",
     "move through \"Local match\", \"Settings\", \"Credits\" and \"Quit\"", ""},
    {Menus, "main menu", "Return, click on the highlighted row", "choose", ""},
    {Menus, "main menu", "Escape", "leave the game", ""},
    {Menus, "match set-up", "Left, Right", "move the focus",
     ": background list, terrain list, preview, Teams, Vumps, AI, BoomBoxes, then the computer's level of team "
     "2, 3 and 4 (a click also gives a widget the focus)"},
    {Menus, "match set-up", "Up, Down, clicks on \"More\" and \"Less\", on the list arrows or on a level's arrows",
     "change the focused list, number or level",
     "; Ctrl+Up, Ctrl+Down and right clicks change a number by 10; a team the player plays, or one not in the "
     "match, keeps its level unchanged"},
    {Menus, "match set-up", "Return, click on \"Play !\"", "start the match", ", whatever has the focus"},
    {Menus, "match set-up", "Escape, click on \"Quit\"", "back to the main menu", ""},
    {Menus, "settings", "Left, Right", "move the focus", ": Music, Sounds, Fullscreen, Scrolling, the resolution list"},
    {Menus, "settings", "Return or a click on a toggle", "switch it on or off", ""},
    {Menus, "settings", "Up, Down, clicks on the list arrows", "choose the resolution", ""},
    {Menus, "settings", "Escape, click on \"Quit\"", "back",
     "; a new resolution or full-screen setting is applied as the panel closes"},
    {Menus, "credits", "Return", "next slide", " (each slide also moves on by itself after 15 seconds)"},
    {Menus, "credits", "Escape", "back to the main menu", ""},
    {Menus, "statistics", "Escape, click on \"Return to main menu\"", "back to the main menu", ""},
    {Menus, "anywhere", "closing the window", "the game ends at once", " and writes `config.txt`"},
};

// Indexed by the numeric value of TControlGroup, so the order must follow the enum. An extra title
// does not compile, but a missing one leaves a null pointer at the end, which ControlsMarkdown
// would then append to a string.
constexpr std::array<const char*, ControlGroupCount> Titles = {"Moving", "Aiming and firing", "Weapons", "Camera",
                                                               "Menus"};

// Evaluated by the compiler over neighbouring rows: a row may repeat the group before it or move
// on to a later one, but never go back. Moving, Moving, Weapons passes; Moving, Weapons, Moving
// fails at the third row.
constexpr bool InGroupOrder()
{
    // Starts at 1 because each row is compared with the one before it.
    for (size_t i = 1; i < std::size(Rows); ++i)
        if (Rows[i].Group < Rows[i - 1].Group) return false;
    return true;
}
// A row inserted in the wrong place stops the build. ControlsMarkdown would still gather it under
// its heading, but callers of ControlsTable get the rows in stored order.
static_assert(InGroupOrder(), "the rows of a group stay together, groups in their order");

// Compared with the whole of Where, not as a prefix, since "match set-up" also begins with these
// letters and is another screen.
constexpr std::string_view MatchPlace = "match";
// The comma and space tell a moment of the match, such as "match, dynamite lit", from "match
// set-up".
constexpr std::string_view MatchMoment = "match, ";
}

// A view of the static array, so nothing is copied and it stays valid for the whole run.
std::span<const TControl> ControlsTable() { return Rows; }

// No range check: the group must be one of the enumerators that Titles covers.
const char* ControlGroupTitle(TControlGroup group) { return Titles[static_cast<size_t>(group)]; }

// Nothing is put between the two parts, so a detail without its own leading space or punctuation
// would run into the brief. An empty detail leaves the brief alone: "jump" stays "jump".
std::string ControlText(const TControl& control) { return std::string(control.Brief) + control.Detail; }

// Three outcomes: "match" gives an empty string, "match, dynamite lit" gives "dynamite lit", and
// "escape menu" comes back whole.
std::string ControlMoment(const TControl& control)
{
    // The view makes the comparison below go by characters; two plain char pointers would compare
    // addresses.
    const std::string_view where = control.Where;
    if (where == MatchPlace) return "";
    // Cuts the seven characters of "match, " and keeps the rest.
    if (where.starts_with(MatchMoment)) return std::string(where.substr(MatchMoment.size()));
    return std::string(where);
}

// Uses the same two tests as ControlMoment, so a new way of writing Where has to be taught to
// both. "match, guided missile in flight" is accepted, "match set-up" and "escape menu" are not.
bool ControlInMatch(const TControl& control)
{
    const std::string_view where = control.Where;
    return where == MatchPlace || where.starts_with(MatchMoment);
}

// Builds one table per group by going through all the rows once for each heading. The texts go in
// unescaped, so a row must not contain a vertical bar or a line break, which would split its table
// line.
std::string ControlsMarkdown()
{
    std::string out;
    for (size_t g = 0; g < ControlGroupCount; ++g) {
        // The blank line comes before every heading but the first, because SpliceControls supplies
        // the one after the opening marker.
        out += std::string(g ? "\n" : "") + "### " + Titles[g] +
            "\n\n| where | key or mouse | what it does |\n|---|---|---|\n";
        for (const TControl& row : Rows)
            if (static_cast<size_t>(row.Group) == g)
                out += std::string("| ") + row.Where + " | " + row.Keys + " | " + ControlText(row) + " |\n";
    }
    // The text ends with a newline, which keeps the closing marker at the start of its own line
    // and lets the next splice find it there.
    return out;
}

// Replaces what lies between the markers in place and leaves the string untouched when it returns
// false. The replaced part includes the blank line added by an earlier run, so repeating the call
// changes nothing more.
bool SpliceControls(std::string& readme)
{
    // The newline belongs to the search text: the marker must end its line, and one followed by a
    // carriage return is not found.
    const std::string begin = std::string(ControlsBegin) + "\n";
    const size_t from = readme.find(begin);
    // Must come before the sum below, which would wrap around on npos.
    if (from == std::string::npos) return false;
    const size_t inside = from + begin.size();
    // Searching from here on ignores a closing marker that stands before the opening one.
    const size_t to = readme.find(ControlsEnd, inside);
    // The closing marker must start a line. The index is valid even with nothing between the
    // markers, as it then falls on the newline that ends the opening one.
    if (to == std::string::npos || readme[to - 1] != '\n') return false;
    readme.replace(inside, to - inside, "\n" + ControlsMarkdown());
    return true;
}
