/*
 * Runs a whole text through OpenSSL's AES-128-CBC in one call, in either direction. The public
 * methods turn away empty input and pass the rest to `Transform`, which uses the key and IV fixed
 * at construction. Each call makes its own cipher context and leaves the object unchanged.
 */
#include "state/save/AESManager.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace state
{
AESManager::AESManager(std::string_view keyText, std::string_view ivText)
    : key(ToBlock(keyText, "Key")), iv(ToBlock(ivText, "IV"))
{
}

std::string AESManager::EncryptStringToBytes_Aes(std::string_view plainText) const
{
    if (plainText.empty())
    {
        throw std::invalid_argument("plainText is empty");
    }
    return Transform(plainText, Direction::Encrypt);
}

std::string AESManager::DecryptStringFromBytes_Aes(std::string_view cipherText) const
{
    if (cipherText.empty())
    {
        throw std::invalid_argument("cipherText is empty");
    }
    return Transform(cipherText, Direction::Decrypt);
}

AESManager::Block AESManager::ToBlock(std::string_view text, const std::string& name)
{
    // The length is compared before copying, because `std::ranges::copy` does not check the room
    // in the block.
    Block block{};
    if (text.size() != block.size())
    {
        throw std::invalid_argument(name + " must be 16 bytes long");
    }
    std::ranges::copy(text, block.begin());
    return block;
}

std::string AESManager::Transform(std::string_view input, Direction direction) const
{
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes reserve 21 and encrypt to
    // 16, while 16 reserve 32 and fill them all. The sum must fit an `int`, the type in which
    // OpenSSL takes and returns lengths.
    const std::size_t longestOutput = input.size() + key.size();
    if (longestOutput > std::numeric_limits<int>::max())
    {
        throw CipherError("The text is too long for the cipher");
    }
    std::string output(longestOutput, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    auto* out = reinterpret_cast<unsigned char*>(output.data());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // Stops at the first step that fails, a missing context included. `Direction` supplies
    // OpenSSL's flag, 1 to encrypt and 0 to decrypt. The final step writes behind the `body` bytes
    // already there and, when decrypting, checks the padding.
    const bool isDone = context &&
                        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                          static_cast<int>(direction)) == 1 &&
                        EVP_CipherUpdate(context.get(), out, &body, in, static_cast<int>(input.size())) == 1 &&
                        EVP_CipherFinal_ex(context.get(), out + body, &tail) == 1;
    if (!isDone)
    {
        ERR_clear_error(); // Or the next TLS call on this thread would take the error for its own.
        throw CipherError(direction == Direction::Encrypt ? "The text could not be encrypted"
                                                          : "The bytes are cut short, damaged or of another key");
    }
    // Cuts off the unused reserve: 16 encrypted bytes that hold 5 reserve 32, and come back as 5.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}
}
