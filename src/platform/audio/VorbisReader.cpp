/*
 * Decodes Ogg Vorbis data held in memory into 16-bit stereo frames. The constructor hands
 * libvorbisfile a set of callbacks over the bytes and refuses a file with more than two channels.
 * Both reading methods then go through one helper that moves the decoder's position on, so a call
 * continues where the last one stopped.
 */
#include "platform/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform
{
namespace
{
constexpr std::size_t framesPerRead = 4096;

std::int16_t ToSample(float value)
{
    // Decoded values can overshoot 1, and without the clamp they would not fit in 16 bits. 0.5
    // becomes 16384, and -1 becomes -32767.
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * INT16_MAX));
}
}

/// Bytes in memory behind the calls of a C file, which is how libvorbisfile reads.
struct MemoryFile
{
    // A view, not a copy: the bytes must stay in place as long as the reader lives.
    std::string_view bytes;
    std::size_t position = 0;

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t copied = file.bytes.copy(static_cast<char*>(target), size * count, file.position);
        file.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.bytes.size();
        const ogg_int64_t position = static_cast<ogg_int64_t>(origin) + offset;
        // The end itself is a valid position, where Read copies nothing. Beyond it, `copy` would
        // throw.
        if (position < 0 || position > std::ssize(file.bytes))
            return -1;
        file.position = position;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }
};

struct VorbisReader::File
{
    MemoryFile memory;
    OggVorbis_File vorbis{};

    ~File() { ov_clear(&vorbis); }
};

VorbisReader::VorbisReader(const engine::Content& content, std::string_view path) : file(std::make_unique<File>())
{
    file->memory.bytes = content.Read(path);
    const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
    // The library keeps the address of `memory`, so that must not move while the decoder is open.
    if (ov_open_callbacks(&file->memory, &file->vorbis, nullptr, 0, callbacks) != 0)
        throw engine::ContentError(path, "this is not an Ogg Vorbis file");
    if (ov_info(&file->vorbis, -1)->channels > 2)
        throw engine::ContentError(path, "a sound must be mono or stereo");
}

VorbisReader::~VorbisReader() = default;

int VorbisReader::FramesPerSecond() const
{
    return static_cast<int>(ov_info(&file->vorbis, -1)->rate);
}

std::vector<StereoFrame> VorbisReader::ReadToEnd()
{
    std::vector<StereoFrame> frames;
    while (Append(frames, framesPerRead))
    {
    }
    return frames;
}

std::vector<StereoFrame> VorbisReader::ReadLooping(std::size_t count)
{
    std::vector<StereoFrame> frames;
    frames.reserve(count);
    while (frames.size() < count)
    {
        const std::size_t missing = count - frames.size();
        if (Append(frames, missing))
            continue;
        // At the end, or on an error, start over once. If that yields nothing either, stop, or an
        // empty file would loop forever.
        if (ov_pcm_seek(&file->vorbis, 0) != 0 || !Append(frames, missing))
            break;
    }
    return frames;
}

bool VorbisReader::Append(std::vector<StereoFrame>& frames, std::size_t limit)
{
    float** channels = nullptr;
    const long count =
        ov_read_float(&file->vorbis, &channels, static_cast<int>(std::min(limit, framesPerRead)), nullptr);
    // Mono has only channel 0, so both sides read that one.
    const int right = ov_info(&file->vorbis, -1)->channels - 1;
    for (long i = 0; i < count; ++i)
        frames.push_back({ToSample(channels[0][i]), ToSample(channels[right][i])});
    return count > 0;
}
}
