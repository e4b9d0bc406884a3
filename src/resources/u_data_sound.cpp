// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_sound.h"

#include "u_diag.h"
#include "u_ogg_headers.h"
#include "u_regular_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {
struct TPcm {
    Uint16 Format = AUDIO_S16LSB;
    int Channels = 0;
    int Frequency = 0;
    std::vector<Uint8> Data;
};

enum class TDecoded { Ok, Undecodable, TooLarge };

// The conversion from the source's format to the mixer's; false when there is none (SDL converts up to 8
// channels).
bool Conversion(const TPcm& pcm, SDL_AudioCVT& cvt)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || pcm.Channels <= 0 || pcm.Channels > 8 || pcm.Frequency <= 0)
        return false;
    return SDL_BuildAudioCVT(&cvt, pcm.Format, static_cast<Uint8>(pcm.Channels), pcm.Frequency, format,
                             static_cast<Uint8>(channels), frequency) >= 0;
}

// What the converted sound keeps, and the buffer the conversion works in, both stay within the bound.
bool Within(size_t sourceBytes, const SDL_AudioCVT& cvt, size_t bound)
{
    if (!cvt.needed) return sourceBytes <= bound;
    const double source = static_cast<double>(sourceBytes);
    return source * cvt.len_ratio <= static_cast<double>(bound) &&
        source * cvt.len_mult <= static_cast<double>(SoundWorkFactor * bound);
}

uint32_t LittleEndian(const std::string& bytes, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// 8- and 16-bit PCM, read here rather than by SDL, whose reader allocates what a chunk header claims: a few
// kilobytes that claim two gigabytes of samples take two gigabytes. The samples are what the file holds.
TDecoded DecodeWav(const std::string& bytes, TPcm& pcm)
{
    if (bytes.size() < 12 || bytes.compare(8, 4, "WAVE") != 0) return TDecoded::Undecodable;
    uint32_t tag = 0, bits = 0;
    size_t data = 0, length = 0;
    bool hasFormat = false, hasData = false;
    for (size_t at = 12; at + 8 <= bytes.size() && !hasData;) {
        const size_t size = LittleEndian(bytes, at + 4, 4), body = at + 8;
        const size_t held = std::min(size, bytes.size() - body);
        if (bytes.compare(at, 4, "fmt ") == 0 && held >= 16) {
            tag = LittleEndian(bytes, body, 2);
            pcm.Channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            pcm.Frequency = static_cast<int>(std::min<uint32_t>(LittleEndian(bytes, body + 4, 4), INT_MAX));
            bits = LittleEndian(bytes, body + 14, 2);
            if (tag == 0xfffe && held >= 26) tag = LittleEndian(bytes, body + 24, 2);  // the extensible form
            hasFormat = true;
        } else if (bytes.compare(at, 4, "data") == 0) {
            data = body;
            length = held;
            hasData = true;
        }
        at = body + held + (held & 1);
    }
    if (!hasFormat || !hasData || tag != 1 || (bits != 8 && bits != 16)) return TDecoded::Undecodable;
    pcm.Format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    pcm.Data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                    bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
    return TDecoded::Ok;
}

struct TMemoryFile {
    const std::string& Bytes;
    size_t At = 0;
};

size_t ReadMemory(void* into, size_t size, size_t count, void* from)
{
    auto* file = static_cast<TMemoryFile*>(from);
    const size_t wanted = size * count, left = file->Bytes.size() - file->At;
    const size_t got = wanted < left ? wanted : left;
    std::memcpy(into, file->Bytes.data() + file->At, got);
    file->At += got;
    return size ? got / size : 0;
}

// The first link of the stream as 16-bit samples; stops, and says so, as soon as more would be too much.
// vorbisfile reads the bytes in order, as the header check did, without seeking: a seeking reader looks for
// the links' headers at offsets of its own, where pages a reader in order never meets may hide.
TDecoded DecodeOgg(const std::string& bytes, size_t bound, TPcm& pcm)
{
    TMemoryFile file{bytes};
    OggVorbis_File stream;
    if (ov_open_callbacks(&file, &stream, nullptr, 0, {ReadMemory, nullptr, nullptr, nullptr}) != 0)
        return TDecoded::Undecodable;
    TDecoded result = TDecoded::Undecodable;
    SDL_AudioCVT cvt{};
    const vorbis_info* info = ov_info(&stream, -1);
    if (info && info->rate > 0 && info->rate <= INT_MAX) {
        pcm.Channels = info->channels;
        pcm.Frequency = static_cast<int>(info->rate);
        if (Conversion(pcm, cvt)) result = TDecoded::Ok;
    }
    char buffer[4096];
    int first = -1;
    while (result == TDecoded::Ok) {
        int link = 0;
        const long got = ov_read(&stream, buffer, sizeof buffer, 0, 2, 1, &link);
        if (first < 0) first = link;
        if (got <= 0 || link != first) break;
        pcm.Data.insert(pcm.Data.end(), buffer, buffer + got);
        if (!Within(pcm.Data.size(), cvt, bound)) result = TDecoded::TooLarge;
    }
    ov_clear(&stream);
    return result;
}

// The chunk owns samples allocated as the mixer frees them.
ChunkPtr Chunk(Uint8* samples, size_t length)
{
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(length));
    if (!chunk) {
        SDL_free(samples);
        return nullptr;
    }
    chunk->allocated = 1;
    return ChunkPtr(chunk);
}

TDecoded Convert(const TPcm& pcm, size_t bound, ChunkPtr& chunk)
{
    SDL_AudioCVT cvt{};
    if (!Conversion(pcm, cvt)) return TDecoded::Undecodable;
    const size_t frame = static_cast<size_t>((pcm.Format & 0xff) / 8 * pcm.Channels);
    size_t length = pcm.Data.size() - pcm.Data.size() % frame;
    if (!Within(length, cvt, bound)) return TDecoded::TooLarge;
    const size_t room = cvt.needed ? length * static_cast<size_t>(cvt.len_mult) : length;
    auto* samples = static_cast<Uint8*>(SDL_malloc(room ? room : 1));
    if (!samples) return TDecoded::Undecodable;
    if (length) std::memcpy(samples, pcm.Data.data(), length);
    if (cvt.needed) {
        cvt.buf = samples;
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0 || cvt.len_cvt < 0 || static_cast<size_t>(cvt.len_cvt) > bound) {
            SDL_free(samples);
            return TDecoded::TooLarge;
        }
        length = static_cast<size_t>(cvt.len_cvt);
        if (auto* kept = static_cast<Uint8*>(SDL_realloc(samples, length ? length : 1))) samples = kept;
    }
    chunk = Chunk(samples, length);
    return chunk ? TDecoded::Ok : TDecoded::Undecodable;
}
}

ChunkPtr DecodeSound(const std::string& bytes, const std::string& path, const TSoundBound& bound)
{
    const bool ogg = bytes.compare(0, 4, "OggS") == 0;
    if (ogg) {
        const std::string why = OggCodebookProblem(bytes);
        if (!why.empty()) {
            DiagLine(path + ": " + why + ", not loaded");
            return nullptr;
        }
    }
    TPcm pcm;
    TDecoded decoded = TDecoded::Undecodable;
    if (bytes.compare(0, 4, "RIFF") == 0) decoded = DecodeWav(bytes, pcm);
    if (ogg) decoded = DecodeOgg(bytes, bound.DecodedBytes, pcm);
    ChunkPtr chunk;
    if (decoded == TDecoded::Ok) decoded = Convert(pcm, bound.DecodedBytes, chunk);
    if (decoded == TDecoded::TooLarge)
        DiagLine(path + ": decodes to more than " + std::to_string(bound.DecodedBytes) + " bytes, " + bound.Meaning +
                 "; not loaded");
    return chunk;
}

ChunkPtr LoadSoundFile(const std::string& path, const TSoundBound& bound)
{
    const TFileText file = ReadRegularFile(path, bound.FileBytes);
    if (file.State == TFileState::NotRegular) DiagLine(path + ": not a regular file, not loaded");
    if (file.State == TFileState::Cut)
        DiagLine(path + ": longer than " + std::to_string(bound.FileBytes) + " bytes, not loaded");
    if (file.State != TFileState::Whole) return nullptr;
    return DecodeSound(file.Text, path, bound);
}
