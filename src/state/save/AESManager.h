#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace state
{
class CipherError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts the save and the analytics file: AES-128 in CBC mode with PKCS7 padding, and nothing around the ciphertext.
/// The key ships with the game, so this deters casual editing and no more.
class AESManager
{
public:
    /// Throws `std::invalid_argument` unless both texts are 16 bytes long.
    AESManager(std::string_view key, std::string_view iv);

    /// Throws `std::invalid_argument` for an empty text.
    std::string EncryptStringToBytes_Aes(std::string_view plainText) const;

    /// Throws `std::invalid_argument` for no bytes at all, and `CipherError` for a wrong length or bad padding.
    std::string DecryptStringFromBytes_Aes(std::string_view cipherText) const;

private:
    using Block = std::array<unsigned char, 16>;
    enum class Direction
    {
        Decrypt = 0,
        Encrypt = 1
    };

    static Block ToBlock(std::string_view text, const std::string& name);
    std::string Transform(std::string_view input, Direction direction) const;

    Block key;
    Block iv;
};
}
