#include "state/save/DataFolder.h"

#include "engine/core/Log.h"

namespace state
{
namespace
{
void Discard(DataFolder& folder, const std::string& draft)
{
    try
    {
        folder.Remove(draft);
    }
    catch (const FileError& error)
    {
        // The caller is about to hear of the failure that matters, and the next write reuses the name.
        engine::LogWarning("{}", error.what());
    }
}
}

void ReplaceFile(DataFolder& folder, const std::string& name, std::string_view bytes)
{
    const std::string draft = name + ".tmp";
    try
    {
        folder.Write(draft, bytes);
        folder.Flush(draft);
        folder.Rename(draft, name);
    }
    catch (const FileError&)
    {
        Discard(folder, draft);
        throw;
    }
    folder.FlushFolder();
}
}
