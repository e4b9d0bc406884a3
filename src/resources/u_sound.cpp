// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_sound.h"

#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_diag.h"
#include "u_random.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <strings.h>

namespace {
// Plays effects and voices by sound number, and one music track, on a mixer device that opens and
// closes with the settings. OpenDevice loads the samples when the device's format differs from the
// one they were loaded for, so a plain close and reopen keeps them. PlaySound and PlayMusic test
// their own switch, then call OpenDevice themselves, so they work even if ApplySwitches has not
// run since a switch came on. Effects take the first numbers and voice groups the following ones,
// in the order of the tables here.
struct TVoiceGroup {
    const char* Prefix;
    const char* Word;  // as the start-up message names the group
};
constexpr std::array<TVoiceGroup, VoiceGroupCount> Groups{{{"turn", "turn"},
                                                           {"success", "success"},
                                                           {"fail", "faaail"},
                                                           {"suffer", "suffer"},
                                                           {"dead", "death"},
                                                           {"win", "win"},
                                                           {"fly", "fly"}}};

// File names in load order, with the sound number each one gets.
struct TEffectFile {
    const char* Name;
    TSoundId Number;
};
// The row order is not the number order: han.ogg is loaded sixth but has number 14. LoadAll
// therefore stores by Number, not by row.
constexpr std::array<TEffectFile, EffectCount> EffectFiles{{{"jump.wav", SoundJump},
                                                            {"fire.wav", SoundFire},
                                                            {"arrow.wav", SoundArrow},
                                                            {"plant.wav", SoundPlant},
                                                            {"explosion.wav", SoundExplosion},
                                                            {"han.ogg", SoundHan},
                                                            {"bounce.wav", SoundBounce},
                                                            {"throw.wav", SoundThrow},
                                                            {"earthquake.wav", SoundEarthquake},
                                                            {"waterfall.wav", SoundWaterfall},
                                                            {"objectfall.wav", SoundObjectFall},
                                                            {"takeobject.wav", SoundTakeObject},
                                                            {"plane.wav", SoundPlane},
                                                            {"fuiii.wav", SoundFuiii},
                                                            {"telepod.wav", SoundTelepod}}};

// The prefix matches in either case, and a folder that cannot be opened gives an empty list.
// Sorting matters because readdir promises no order, and LoadVoiceGroup keeps only the first
// names.
std::vector<std::string> FilesStartingWith(const std::string& prefix)
{
    std::vector<std::string> names;
    DIR* dir = opendir("data/noise/voices");
    if (!dir) return names;
    while (const dirent* e = readdir(dir))
        if (strncasecmp(e->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(e->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
}

TNoise::TNoise(TPreferences& preferences) : Preferences(preferences)
{
    OpenDevice();
    // From here on OpenDevice returns at once if this first attempt failed, so later plays stay
    // silent without asking the mixer again.
    DeviceMissing = !DeviceOpen;
    // Sounds are converted to the format of the open device; without one they are left out, as before.
    if (DeviceMissing) LoadAll();
    ApplySwitches();
}

TNoise::~TNoise()
{
    // The chunks are freed before CloseDevice shuts the mixer; the music is freed inside
    // CloseDevice.
    for (ChunkPtr& c : Effects) c.reset();
    for (TTypeVoice& group : Voices) group.clear();
    CloseDevice();
}

void TNoise::ApplySwitches()
{
    if (Preferences.ActiveSounds || Preferences.ActiveMusic)
        OpenDevice();
    else
        CloseDevice();
}

void TNoise::OpenDevice()
{
    if (DeviceOpen || DeviceMissing) return;
    DeviceOpen = Mix_OpenAudio(Frequency, Format, Channels, ChunkSize) == 0;
    TSpec now;
    if (DeviceOpen) Mix_QuerySpec(&now.Frequency, &now.Format, &now.Channels);
    // A device opened again in another format would play the kept samples wrongly.
    if (DeviceOpen && !(now == Loaded)) {
        LoadAll();
        Loaded = now;
    }
}

void TNoise::CloseDevice()
{
    if (!DeviceOpen) return;
    // The music must be freed while the mixer is still open, so this precedes Mix_CloseAudio.
    StopMusic();
    Mix_CloseAudio();
    DeviceOpen = false;
}

void TNoise::LoadAll()
{
    // The byte budget is shared by the voice groups, so it restarts only here, before the first of
    // them; earlier groups in the table have first claim on it.
    VoiceBytes = 0;
    for (const TEffectFile& f : EffectFiles) Effects[f.Number] = LoadNoise(f.Name);
    for (int g = 0; g < VoiceGroupCount; ++g) LoadVoiceGroup(g);
}

void TNoise::LoadVoiceGroup(int group)
{
    Voices[group].clear();
    const std::vector<std::string> names = FilesStartingWith(Groups[group].Prefix);
    if (names.size() > MaxVoicesPerGroup)
        DiagLine("data/noise/voices: " + std::to_string(names.size()) + " \"" + Groups[group].Prefix +
                 "\" voices, only the first " + std::to_string(MaxVoicesPerGroup) + " are loaded");
    for (size_t i = 0; i < names.size() && i < MaxVoicesPerGroup; ++i) {
        // Once less than MaxVoiceBytes remains, the remainder becomes the clip's cap. That keeps
        // VoiceBytes within the total, so this unsigned subtraction does not wrap.
        const size_t left = MaxVoiceBytesInAll - VoiceBytes;
        ChunkPtr voice = left < MaxVoiceBytes
            ? LoadVoice(names[i], left,
                        "what the voices loaded before it leave of their " + std::to_string(MaxVoiceBytesInAll))
            : LoadVoice(names[i]);
        if (voice) VoiceBytes += voice->alen;
        // A clip that failed to load still takes its slot as a null pointer; PlaySound tests for
        // that, and such a draw is silent.
        Voices[group].push_back(std::move(voice));
    }
    if (Voices[group].empty()) DiagLine(std::string("Aucune voix pour \"") + Groups[group].Word + "\"");
}

void TNoise::PlaySound(TSoundId number)
{
    // Counting and reseeding come before the switch test, so both happen even with sounds off.
    if (number < Played.size()) ++Played[number];
    Randomize();
    if (!Preferences.ActiveSounds) return;
    // Gives channels 1 to 5 in turn and never 0: from 2 it goes to 4, 1, 3, 5 and back to 2. A new
    // sound cuts off whatever still plays on its channel.
    Channel = ((Channel + 1) % 5) + 1;
    OpenDevice();
    if (!DeviceOpen) return;
    if (number < EffectCount) {
        // The plane loops without end (-1) until something else takes or stops its channel; other
        // effects play once.
        if (Effects[number]) Mix_PlayChannelTimed(Channel, Effects[number].get(), number == SoundPlane ? -1 : 0, -1);
    } else if (number < EffectCount + VoiceGroupCount) {
        // Numbers 15 to 21 map to groups 0 to 6: VoiceFail is 17, so it draws from group 2.
        const TTypeVoice& group = Voices[number - EffectCount];
        if (group.empty()) return;
        Mix_Chunk* voice = group[Random(static_cast<int32_t>(group.size()))].get();
        if (voice) Mix_PlayChannelTimed(Channel, voice, 0, -1);
    }
}

void TNoise::PlayMusic(uint8_t track, int32_t loops)
{
    if (!Preferences.ActiveMusic || track != 0) return;
    OpenDevice();
    if (!DeviceOpen) return;
    // The old track and its source are released before the next is loaded, so the two are never
    // open together.
    StopMusic();
    Music = LoadMusic("temp_islandam.ogg");
    if (Music) Mix_PlayMusic(Music->Music, loops);
}

void TNoise::StopMusic() { Music.reset(); }
