// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ogg_headers.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace {
// What libvorbis keeps for each entry of a codebook: its length (1 byte), its code word and its place in the
// decoding tables (4 + 4 + 1 bytes) and the sorting it does on the stack (8); 4 bytes for each value of an
// entry's vector, 8 for each quantised value.
constexpr uint64_t BytesPerEntry = 18;
constexpr uint64_t BytesPerValue = 4;
constexpr uint64_t BytesPerQuantised = 8;

int Bits(uint64_t v)
{
    int n = 0;
    for (; v; v >>= 1) ++n;
    return n;
}

// The largest v with v to the power dimensions at most entries (the first lookup type's value count).
uint64_t Lookup1Values(uint64_t entries, uint64_t dimensions)
{
    if (dimensions == 0) return 0;
    auto v = static_cast<uint64_t>(std::floor(std::exp(std::log(static_cast<double>(entries)) / dimensions)));
    auto fits = [&](uint64_t x) {
        uint64_t p = 1;
        for (uint64_t d = 0; d < dimensions; ++d)
            if ((p *= x) > entries) return false;
        return true;
    };
    while (v > 0 && !fits(v)) --v;
    while (fits(v + 1)) ++v;
    return v;
}

// Reads past the code lengths of a codebook; false when the packet ends first.
bool SkipLengths(oggpack_buffer& b, uint64_t entries)
{
    if (oggpack_read(&b, 1) == 1) {
        long length = oggpack_read(&b, 5);
        for (uint64_t i = 0; i < entries && length >= 0 && length < 32; ++length) {
            const long n = oggpack_read(&b, Bits(entries - i));
            if (n < 0) return false;
            i += static_cast<uint64_t>(n);
            if (i > entries) return false;
            if (i == entries) return true;
        }
        return entries == 0;
    }
    const bool sparse = oggpack_read(&b, 1) == 1;
    for (uint64_t i = 0; i < entries; ++i) {
        const long used = sparse ? oggpack_read(&b, 1) : 1;
        if (used < 0 || (used == 1 && oggpack_read(&b, 5) < 0)) return false;
    }
    return true;
}

// Adds what one codebook takes; false when the packet ends first or the codebook is not one.
bool AddCodebook(oggpack_buffer& b, uint64_t& total)
{
    if (oggpack_read(&b, 24) != 0x564342) return false;
    const long dimensions = oggpack_read(&b, 16), entries = oggpack_read(&b, 24);
    if (dimensions < 0 || entries < 0) return false;
    const auto e = static_cast<uint64_t>(entries), d = static_cast<uint64_t>(dimensions);
    total += e * BytesPerEntry;
    if (!SkipLengths(b, e)) return false;
    const long lookup = oggpack_read(&b, 4);
    if (lookup == 0) return true;
    if (lookup != 1 && lookup != 2) return false;
    total += e * d * BytesPerValue;
    oggpack_adv(&b, 64);
    const long valueBits = oggpack_read(&b, 4) + 1;
    oggpack_adv(&b, 1);
    const uint64_t values = lookup == 1 ? Lookup1Values(e, d) : e * d;
    total += values * BytesPerQuantised;
    if (valueBits <= 0 || values * static_cast<uint64_t>(valueBits) > uint64_t{1} << 40) return false;
    for (uint64_t left = values * static_cast<uint64_t>(valueBits); left > 0;) {
        const uint64_t step = std::min<uint64_t>(left, 1 << 20);
        oggpack_adv(&b, static_cast<int>(step));
        left -= step;
        if (oggpack_read(&b, 0) < 0) return false;
    }
    return true;
}

// The packets of one logical stream, assembled as vorbisfile assembles them.
struct TStream {
    ogg_stream_state State;
    explicit TStream(int serial) { ogg_stream_init(&State, serial); }
    ~TStream() { ogg_stream_clear(&State); }
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
};

class TCheck {
public:
    TCheck() { ogg_sync_init(&Sync); }
    ~TCheck() { ogg_sync_clear(&Sync); }
    TCheck(const TCheck&) = delete;
    TCheck& operator=(const TCheck&) = delete;

    // Why the file is refused, as soon as what it has shown so far is too much.
    std::string Feed(const char* bytes, size_t size)
    {
        char* into = ogg_sync_buffer(&Sync, static_cast<long>(size));
        if (!into) return "its pages cannot be read";
        std::memcpy(into, bytes, size);
        ogg_sync_wrote(&Sync, static_cast<long>(size));
        ogg_page page;
        while (ogg_sync_pageout(&Sync, &page) == 1) {
            Page(page);
            if (Links > MaxOggLinks) return "more than " + std::to_string(MaxOggLinks) + " links";
            if (Total > MaxCodebookBytes)
                return "its codebooks declare tables of more than " + std::to_string(MaxCodebookBytes) + " bytes";
        }
        return "";
    }

private:
    // Every setup header counts, wherever it stands: vorbisfile reads the headers of each link it finds, and
    // a header packet can never be taken for audio (its first bit is set).
    void Page(ogg_page& page)
    {
        const int serial = ogg_page_serialno(&page);
        auto found = Streams.find(serial);
        // A stream that begins again is a new link under an old serial number.
        if (found == Streams.end() || ogg_page_bos(&page)) {
            ++Links;
            found = Streams.insert_or_assign(serial, std::make_unique<TStream>(serial)).first;
        }
        ogg_stream_state& stream = found->second->State;
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        for (int got; (got = ogg_stream_packetout(&stream, &packet)) != 0;)
            if (got == 1) Total += CodebookBytes(packet.packet, static_cast<size_t>(packet.bytes));
    }

    ogg_sync_state Sync;
    std::map<int, std::unique_ptr<TStream>> Streams;
    size_t Links = 0;
    uint64_t Total = 0;
};

struct TMemory {
    const std::string& Bytes;
    size_t At = 0;
};

size_t ReadMemory(void* source, char* into, size_t size)
{
    auto* m = static_cast<TMemory*>(source);
    const size_t n = std::min(size, m->Bytes.size() - m->At);
    std::memcpy(into, m->Bytes.data() + m->At, n);
    m->At += n;
    return n;
}
}

uint64_t CodebookBytes(const unsigned char* packet, size_t length)
{
    if (length < 8 || packet[0] != 5 || std::memcmp(packet + 1, "vorbis", 6) != 0) return 0;
    oggpack_buffer b;
    oggpack_readinit(&b, const_cast<unsigned char*>(packet) + 7, static_cast<long>(length - 7));
    const long count = oggpack_read(&b, 8) + 1;
    uint64_t total = 0;
    for (long i = 0; i < count && AddCodebook(b, total); ++i) {}
    return total;
}

std::string OggCodebookProblem(TOggRead read, void* source)
{
    TCheck check;
    char buffer[1 << 16];
    std::string why;
    for (size_t got; why.empty() && (got = read(source, buffer, sizeof buffer)) > 0;) why = check.Feed(buffer, got);
    return why;
}

std::string OggCodebookProblem(const std::string& bytes)
{
    TMemory memory{bytes};
    return OggCodebookProblem(ReadMemory, &memory);
}
