// SPDX-License-Identifier: GPL-3.0-or-later
// The one sound manager: opens the audio device, loads every effect and voice once, and plays them by
// number. The sound and music switches of the settings are read at every play; between screens the
// device is closed while both are off (a silent game keeps no mixing thread awake) and opened again
// when one comes back on.
#pragma once
#include "u_sdl_handles.h"

#include <array>
#include <cstdint>
#include <vector>

class TPreferences;

using TSoundId = uint8_t;
enum : TSoundId {
    SoundJump = 0,
    SoundFire,
    SoundArrow,
    SoundPlant,
    SoundExplosion,
    SoundBounce,
    SoundThrow,
    SoundEarthquake,
    SoundWaterfall,
    SoundObjectFall,
    SoundTakeObject,
    SoundPlane,
    SoundFuiii,
    SoundTelepod,
    SoundHan,
    VoiceTurn,
    VoiceSuccess,
    VoiceFail,
    VoiceSuffer,
    VoiceDead,
    VoiceWin,
    VoiceFly
};
constexpr int EffectCount = 15;
constexpr int VoiceGroupCount = 7;
static_assert(VoiceFly == EffectCount + VoiceGroupCount - 1);

using TTypeVoice = std::vector<ChunkPtr>;

class TNoise {
public:
    explicit TNoise(TPreferences& preferences);
    ~TNoise();
    TNoise(const TNoise&) = delete;
    TNoise& operator=(const TNoise&) = delete;

    void PlaySound(TSoundId number);
    // Opens or closes the device after the switches changed: called between screens.
    void ApplySwitches();
    void PlayMusic(uint8_t track, int32_t loops);
    void StopMusic();

    int32_t Channel = 2;
    TPreferences& Preferences;
    // Indexed by sound number 0..14.
    std::array<ChunkPtr, EffectCount> Effects;
    std::array<TTypeVoice, VoiceGroupCount> Voices;
    MusicPtr Music;
    // How often each sound was asked for, switched on or not: what headless tests and runs can hear.
    std::array<int32_t, EffectCount + VoiceGroupCount> Played{};

    static constexpr int Frequency = 44100;
    static constexpr Uint16 Format = 0x8010;
    static constexpr int Channels = 2;
    static constexpr int ChunkSize = 512;

    // Voices loaded at start, whatever the folder holds: a group keeps its first clips in name order, and
    // each clip must fit in what the clips before it leave of a budget of decoded sound (about three
    // minutes; the game ships 1.4 MB).
    static constexpr size_t MaxVoicesPerGroup = 16;
    static constexpr size_t MaxVoiceBytesInAll = 32u << 20;

    bool DeviceOpen = false;

private:
    // The mixer's format the loaded sounds were converted to.
    struct TSpec {
        int Frequency = 0;
        Uint16 Format = 0;
        int Channels = 0;
        bool operator==(const TSpec&) const = default;
    };
    size_t VoiceBytes = 0;
    TSpec Loaded;
    // A device that could not be opened at the start is not asked for again.
    bool DeviceMissing = false;
    void OpenDevice();
    void CloseDevice();
    void LoadAll();
    void LoadVoiceGroup(int group);
};
