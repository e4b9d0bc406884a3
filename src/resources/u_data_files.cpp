// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_files.h"

#include "u_data_png.h"
#include "u_data_sound.h"
#include "u_data_surface.h"
#include "u_diag.h"
#include "u_ogg_headers.h"
#include "u_regular_file.h"

#include <SDL/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Builds paths below the data directory and loads images, sounds and music through them. An image
// file is opened once: its declared size and, for a PNG, its chunks are checked on that
// descriptor, then the walked bytes or the same descriptor go to the decoder, and the result is
// converted for the display. Between these steps an empty reason means "go on"; an image that
// fails ends in Failed, which reports it and supplies the empty surface. Sounds are passed on with
// their bounds, while music is checked, rewound and then streamed from the file that stays open.
std::string JoinPath(const std::string& a, const std::string& b) { return a + "/" + b; }

std::string DataPath(const std::string& directory, const std::string& name)
{
    // An empty name leaves a trailing slash, "data/maps/", which the map search uses as its
    // directory prefix.
    return JoinPath(JoinPath("data", directory), name);
}

namespace {
SurfacePtr Convert(SurfacePtr decoded, int conversion)
{
    SDL_Surface* converted = nullptr;
    // The codes are tested as bits and opaque comes first, so it wins if both bits are set.
    if (conversion & ConvertOpaque)
        converted = SDL_DisplayFormat(decoded.get());
    else if (conversion & ConvertAlpha)
        converted = SDL_DisplayFormatAlpha(decoded.get());
    else
        return decoded;
    // Without an open video mode there is no display format; the decoded image still serves.
    return converted ? SurfacePtr(converted) : std::move(decoded);
}

// Marks a failure without a detail of its own: Failed then prints only its general line, and
// ImageFileProblem puts its own words in its place.
const char* const Unknown = "unknown";

uint32_t BigEndian32(const unsigned char* b)
{
    // Each byte is widened before the shift, as a byte of 128 or more shifted by 24 would not fit
    // a signed int. The bytes 0, 0, 4, 0 give 1024.
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}
uint32_t LittleEndian32(const unsigned char* b)
{
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The size a PNG or BMP header declares, before anything is decoded; false for any other file. A file named
// .png must hold PNG data: SDL_image would decode a BMP in it, whose palette it may read as transparent.
bool DeclaredSize(int fd, bool bmpAllowed, int64_t& width, int64_t& height)
{
    // 26 bytes reach the end of a BMP's height field; a PNG needs only 24. pread leaves the file
    // offset alone, so a decoder given fd later still starts at the first byte.
    unsigned char h[26] = {};
    const ssize_t got = pread(fd, h, sizeof h, 0);
    if (got >= 24 && std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(h + 12, "IHDR", 4) == 0) {
        width = BigEndian32(h + 16);
        height = BigEndian32(h + 20);
        return true;
    }
    if (got >= 26 && h[0] == 'B' && h[1] == 'M' && bmpAllowed) {
        // A header length of 12 marks the old BMP form, whose sides are unsigned 16-bit numbers;
        // otherwise they are read as signed 32-bit ones.
        const bool os2 = LittleEndian32(h + 14) == 12;
        width = os2 ? (h[18] | h[19] << 8) : static_cast<int32_t>(LittleEndian32(h + 18));
        height = os2 ? (h[20] | h[21] << 8) : static_cast<int32_t>(LittleEndian32(h + 22));
        if (height < 0) height = -height;  // a top-down bitmap
        return true;
    }
    return false;
}

// Why the file at fd is not decoded, or "".
std::string DeclaredSizeProblem(int fd, const std::string& path)
{
    int64_t width = 0, height = 0;
    const bool png = EndsWith(path, ".png");
    if (!DeclaredSize(fd, !png, width, height)) {
        char magic[2] = {};
        return png && pread(fd, magic, 2, 0) == 2 && magic[0] == 'B' && magic[1] == 'M' ? "BMP data, not PNG" : Unknown;
    }
    return ImageSizeProblem(width, height);
}

// Judged by content, so a PNG under a name without ".png" has its chunks walked too.
bool StartsAsPng(int fd)
{
    unsigned char magic[8] = {};
    return pread(fd, magic, sizeof magic, 0) == 8 && std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0;
}

// Opens the file and checks its header, and walks a PNG's chunks (keeping them when asked); -1 with the
// reason when it is not to be decoded.
int OpenImageFile(const std::string& path, std::string& why, TPngWalk& png, bool keepBytes)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        why = errno == EINVAL ? "not a regular file" : Unknown;
        return -1;
    }
    why = DeclaredSizeProblem(fd, path);
    if (why.empty() && StartsAsPng(fd)) {
        png = WalkPng(fd, keepBytes);
        why = png.Problem;
    }
    // The one exit that leaves the file open: the caller must close the descriptor or hand it on.
    // On the others why is not empty.
    if (why.empty()) return fd;
    close(fd);
    return -1;
}

SurfacePtr Failed(const std::string& path, const std::string& why)
{
    if (why != Unknown) DiagLine(path + ": " + why + ", not loaded");
    DiagLine("Loading " + path + " failed.");
    return CreateSurface(0, 0, false);
}

// Reads from the file that was checked, not from whatever the name holds by then; takes the descriptor over.
SDL_RWops* Source(int fd)
{
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    // Until fdopen succeeds the descriptor must be closed by itself; afterwards closing the FILE
    // closes it too, and from SDL_RWFromFP on, closing the source closes both.
    if (!file) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, 1);
    if (!source) std::fclose(file);
    return source;
}

SurfacePtr DecodeWalked(const TPngWalk& png)
{
    if (IsMisreadPngForm(png)) return DecodePngAsRgba(png.Bytes);
    // The source reads png.Bytes in place without copying, so the bytes must outlive the decoding.
    // The 1 makes IMG_Load_RW free the source.
    SDL_RWops* source = SDL_RWFromConstMem(png.Bytes.data(), static_cast<int>(png.Bytes.size()));
    return SurfacePtr(source ? IMG_Load_RW(source, 1) : nullptr);
}

// A PNG is decoded from the bytes that were walked, so what the walk found is what the decoder reads.
SurfacePtr Decode(const std::string& path, std::string& why)
{
    TPngWalk png;
    const int fd = OpenImageFile(path, why, png, true);
    if (fd >= 0 && !png.Bytes.empty()) {
        close(fd);
        return DecodeWalked(png);
    }
    // Reached by a file with no kept bytes, such as a BMP, and by a refused file, whose -1 passes
    // through Source as a null result with why already set.
    SDL_RWops* source = Source(fd);
    return SurfacePtr(source ? IMG_Load_RW(source, 1) : nullptr);
}
}

std::string ImageSizeProblem(int64_t width, int64_t height)
{
    // The sides are tested first, so huge declared sides never reach the multiplication, which
    // could overflow. 8192 x 4096 just passes; 16383 x 2049 is 33568767 pixels and is refused.
    if (width <= MaxImageSide && height <= MaxImageSide && width * height <= MaxImagePixels) return "";
    return std::to_string(width) + " x " + std::to_string(height) + " pixels is too large (at most " +
        std::to_string(MaxImageSide) + " a side and " + std::to_string(MaxImagePixels) + " pixels in all)";
}

std::string ImageFileProblem(const std::string& path)
{
    std::string why;
    TPngWalk png;
    const int fd = OpenImageFile(path, why, png, false);
    if (fd >= 0) close(fd);
    return why == Unknown ? "not a PNG image" : why;
}

SurfacePtr LoadImage(const std::string& path, int conversion)
{
    std::string why;
    SurfacePtr decoded = Decode(path, why);
    // why is still empty when the checks passed but the decoder itself gave up.
    if (!decoded) return Failed(path, why.empty() ? Unknown : why);
    return Convert(std::move(decoded), conversion);
}

SurfacePtr LoadFontImage(const std::string& name) { return LoadImage(DataPath("fonts", name), ConvertAlpha); }

SurfacePtr LoadGameImage(const std::string& name) { return LoadImage(DataPath("game-images", name), ConvertAlpha); }

SurfacePtr LoadFlagImage(int32_t team, uint8_t variant)
{
    // The variant is promoted to int and written as digits: team 2, variant 1 gives
    // "flags-2-1.png".
    return LoadGameImage("flags-" + std::to_string(team) + "-" + std::to_string(variant) + ".png");
}

SurfacePtr LoadMapImage(const std::string& name, int conversion)
{
    return LoadImage(DataPath("maps", name), conversion);
}

SurfacePtr LoadCreditsImage(const std::string& name)
{
    const std::string path = DataPath("credits", name);
    return IsPlainName(name) ? LoadImage(path, ConvertAlpha)
                             : Failed(path, "not a plain file name inside data/credits");
}

SurfacePtr LoadOtherImage(const std::string& name, int conversion)
{
    return LoadImage(DataPath("other-images", name), conversion);
}

ChunkPtr LoadNoise(const std::string& name)
{
    return LoadSoundFile(DataPath("noise", name), {MaxEffectFileBytes, MaxEffectBytes, "the bound of a sound effect"});
}

ChunkPtr LoadVoice(const std::string& name, size_t bound, const std::string& meaning)
{
    return LoadSoundFile(DataPath("noise/voices", name), {MaxVoiceFileBytes, bound, meaning});
}

namespace {
size_t ReadFd(void* source, char* into, size_t size)
{
    const ssize_t got = read(*static_cast<int*>(source), into, size);
    // End of file and a read error both come back as 0, so the reader sees either as the end of
    // the data.
    return got > 0 ? static_cast<size_t>(got) : 0;
}

// Why the music file at fd is not played, or ""; leaves fd at its start.
std::string MusicProblem(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0) return "cannot be examined";
    if (static_cast<uint64_t>(st.st_size) > MaxMusicFileBytes)
        return "longer than " + std::to_string(MaxMusicFileBytes) + " bytes";
    char magic[4] = {};
    std::string why;
    if (pread(fd, magic, sizeof magic, 0) == 4 && std::memcmp(magic, "OggS", 4) == 0)
        why = OggCodebookProblem(ReadFd, &fd);
    // The codebook check moves the offset through ReadFd, and the music loader reads from wherever
    // it stands, hence the rewind. A file that does not start with "OggS" passes with only its
    // size checked.
    return lseek(fd, 0, SEEK_SET) == 0 ? why : "cannot be read again";
}
}

MusicPtr LoadMusic(const std::string& name)
{
    const std::string path = DataPath("noise", name);
    int fd = OpenRegularFile(path);
    if (fd < 0 && errno == EINVAL) DiagLine(path + ": not a regular file, not loaded");
    const std::string why = fd < 0 ? "" : MusicProblem(fd);
    if (!why.empty()) {
        DiagLine(path + ": " + why + ", not loaded");
        close(fd);
        // With -1 a refused file takes the same way out as one that did not open: Source gives
        // null, and so does LoadMusic.
        fd = -1;
    }
    SDL_RWops* source = Source(fd);
    if (!source) return nullptr;
    Mix_Music* music = Mix_LoadMUS_RW(source);
    if (!music) {
        SDL_RWclose(source);
        return nullptr;
    }
    // The music keeps reading from the source while it plays, so both are handed over together;
    // only after a failed load is the source closed here.
    return std::make_unique<TStreamedMusic>(music, source);
}

std::string SafeMapName(const std::string& name, const std::string& fallback)
{
    return IsPlainName(name) ? name : fallback;
}
