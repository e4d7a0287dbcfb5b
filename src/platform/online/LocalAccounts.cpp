/*
 * Plays both the sign-in service and the platform from one small JSON file of identities. Requests
 * to sign in, link or get a code are put off to the loop, work on a copy of the identities and
 * take effect only once that copy has been saved. CheckDependencies must succeed first, because it
 * loads the file that the other steps build on.
 */
#include "platform/online/LocalAccounts.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "state/save/DataFolder.h"

#include <QRandomGenerator>

namespace platform
{
using online::Outcome;

namespace
{
constexpr const char* fileName = "account.json";

std::string NewId()
{
    QRandomGenerator* random = QRandomGenerator::system();
    // The zero padding gives 32 digits every time: a half of 255 is written as 00000000000000ff.
    return fmt::format("{:016x}{:016x}", random->generate64(), random->generate64());
}

void Require(bool condition, const char* complaint)
{
    // Attempt catches this and reports the complaint as a failed result.
    if (!condition)
        throw std::runtime_error(complaint);
}
}

void LocalAccounts::Attempt(Step step, std::function<void(Identities&)> change, Callback callback)
{
    owner.After(0,
                [this, step, change = std::move(change), callback = std::move(callback)]
                {
                    online::AuthResult result;
                    try
                    {
                        // Extracting removes the entry, so it spoils one attempt, and `change` is
                        // not run for it.
                        if (const auto planned = spoiled.extract(step))
                            result = {planned.mapped(), "spoiled for a test"};
                        else
                        {
                            Identities next = identities;
                            change(next);
                            Store(next);
                        }
                    }
                    catch (const std::runtime_error& error)
                    {
                        result = {Outcome::Failed, error.what()};
                    }
                    // Outside the `try`, so that an exception from the callback is not taken for a
                    // failure of the step and the callback is not called twice.
                    callback(result);
                });
}

void LocalAccounts::Store(const Identities& next)
{
    const std::string text = engine::ToJson(next);
    if (text == engine::ToJson(identities))
        return;
    // Saved before memory changes: if this throws, `identities` still holds what it held before. A
    // new platform account alone is saved without raising the event.
    state::ReplaceFile(folder, fileName, text);
    if (std::exchange(identities, next).userId != next.userId)
        onStateChanged.Raise();
}

void LocalAccounts::CheckDependencies(Callback callback)
{
    // A file that cannot be read fails the check: signing in anew would overwrite the only key to the player's save.
    const auto load = [this](Identities& next)
    {
        // Setting both makes Store see no difference, so loading neither rewrites the file nor
        // raises the event. Without a file the identities stay as they are, and the service still
        // counts as loaded.
        if (const auto text = folder.Read(fileName))
            next = identities = engine::FromJson<Identities>(*text);
        isLoaded = true;
    };
    Attempt(Step::Dependencies, load, std::move(callback));
}

std::optional<online::AuthUser> LocalAccounts::CurrentUser() const
{
    if (identities.userId.empty())
        return std::nullopt;
    // Linking makes the two ids equal, so the same user stops being anonymous without changing id.
    const bool isAnonymous = identities.userId != identities.platformUserId;
    return online::AuthUser{identities.userId, isAnonymous ? "" : "Local player", isAnonymous};
}

void LocalAccounts::SignInAnonymously(Callback callback)
{
    Attempt(
        Step::Anonymous, [](Identities& next) { next.userId = NewId(); }, std::move(callback));
}

void LocalAccounts::SignInWithCredential(const std::string& authCode, Callback callback)
{
    const auto signIn = [authCode](Identities& next)
    {
        Require(authCode == next.platformAccount, "the access code is unknown");
        if (next.platformUserId.empty())
            next.platformUserId = NewId();
        next.userId = next.platformUserId;
    };
    Attempt(Step::Credential, signIn, std::move(callback));
}

void LocalAccounts::LinkWithCredential(const std::string& authCode, Callback callback)
{
    const auto link = [authCode](Identities& next)
    {
        Require(authCode == next.platformAccount, "the access code is unknown");
        // Linking the same user twice is fine, but a link to another user is never overwritten.
        Require(next.platformUserId.empty() || next.platformUserId == next.userId, "another user is linked to it");
        next.platformUserId = next.userId;
    };
    Attempt(Step::Link, link, std::move(callback));
}

void LocalAccounts::SignOut()
{
    Identities next = identities;
    // The platform ids stay, so signing in with the credential later brings back the same user.
    next.userId.clear();
    engine::RunGuarded([&] { Store(next); });
}

void LocalAccounts::RequestAccessCode(Prompt, std::function<void(const std::optional<std::string>&)> callback)
{
    const auto signIn = [this](Identities& next)
    {
        // Otherwise a new account could be written over a file that has not been read yet.
        Require(isLoaded, "the service has not been started");
        if (next.platformAccount.empty())
            next.platformAccount = NewId();
    };
    Attempt(
        Step::Platform, signIn,
        [this, callback = std::move(callback)](const online::AuthResult& result)
        { callback(result.outcome == Outcome::Succeeded ? std::optional(identities.platformAccount) : std::nullopt); });
}
}
