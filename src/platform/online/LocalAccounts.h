#pragma once

#include "engine/core/Owner.h"
#include "engine/json/Record.h"
#include "online/login/Accounts.h"

#include <map>

namespace state
{
class DataFolder;
}

namespace platform
{
/// Sign-in without an outside service. An anonymous account is a random id in the data folder, and the platform account
/// is a second identity there, which can be signed in to or linked with the first.
class LocalAccounts : public online::AuthService, public online::GamePlatform
{
public:
    enum class Step
    {
        Dependencies,
        Anonymous,
        Platform,
        Credential,
        Link
    };

    LocalAccounts(engine::Loop& loop, state::DataFolder& folder) : folder(folder), owner(loop) {}

    void CheckDependencies(Callback callback) override;
    std::optional<online::AuthUser> CurrentUser() const override;
    void SignInAnonymously(Callback callback) override;
    void SignInWithCredential(const std::string& authCode, Callback callback) override;
    void LinkWithCredential(const std::string& authCode, Callback callback) override;
    void SignOut() override;
    void RequestAccessCode(Prompt prompt, std::function<void(const std::optional<std::string>&)> callback) override;

    /// For tests: the next such step is cancelled or fails.
    void Spoil(Step step, online::Outcome outcome) { spoiled[step] = outcome; }

private:
    struct Identities
    {
        /// Who is signed in.
        std::string userId;
        std::string platformAccount;
        /// The user whom the platform account signs in.
        std::string platformUserId;
        RECORD_MEMBERS(userId, platformAccount, platformUserId);
    };

    /// On the next frame, applies `change`, which throws to fail, and stores the result.
    void Attempt(Step step, std::function<void(Identities&)> change, Callback callback);
    void Store(const Identities& next);

    state::DataFolder& folder;
    Identities identities;
    bool isLoaded = false;
    std::map<Step, online::Outcome> spoiled;
    engine::Owner owner;
};
}
