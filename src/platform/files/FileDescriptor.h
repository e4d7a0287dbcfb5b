#pragma once

#include <unistd.h>

#include <utility>

namespace platform
{
/// Owns what `open` returned, which may be its failure.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : number(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() { Close(); }

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

    /// Some file systems report a full disk only now.
    bool Close() { return !IsOpen() || ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};
}
