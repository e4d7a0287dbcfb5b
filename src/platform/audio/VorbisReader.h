#pragma once

#include "engine/core/Content.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform
{
/// One moment of sound, laid out as OpenAL's 16-bit stereo.
struct StereoFrame
{
    std::int16_t left;
    std::int16_t right;
};

/// Decodes an Ogg Vorbis file of the content piece by piece. A mono file comes out on both sides.
class VorbisReader
{
public:
    /// Throws `engine::ContentError` if the file is missing or is not mono or stereo Vorbis.
    VorbisReader(const engine::Content& content, std::string_view path);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int FramesPerSecond() const;

    /// All that is left of the file.
    std::vector<StereoFrame> ReadToEnd();

    /// The next `count` frames, where the file's first frame follows its last. Fewer only if it cannot be decoded.
    std::vector<StereoFrame> ReadLooping(std::size_t count);

private:
    struct File;

    /// Appends at least one frame and at most `limit`, or returns false at the end of the file.
    bool Append(std::vector<StereoFrame>& frames, std::size_t limit);

    std::unique_ptr<File> file;
};
}
