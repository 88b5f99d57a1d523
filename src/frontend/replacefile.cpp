/*
 * Opens a draft in the target's own folder, lets the caller write to it through stream(), and
 * renames it over the target in commit(). If anything fails before the rename, the old file stays
 * as it was and the destructor removes the draft. The caller must find stream() non-null before it
 * writes or commits.
 */
#include "frontend/replacefile.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

fileReplacement::fileReplacement(const fs::path& path) : target(path) {
    std::error_code ignored;
    const fs::file_status old = fs::status(path, ignored);
    if (fs::exists(old) && !fs::is_regular_file(old)) {
        file.reset(fopen(path.c_str(), "wb"));
        return;
    }
    if (fs::exists(old))
        target = fs::canonical(path, ignored); // so that a link to the file stays a link
    if (!target.has_filename() || (fs::exists(old) && access(path.c_str(), W_OK) != 0))
        return;

    for (int attempt = 0; !file; ++attempt) {
        // Being in the same folder keeps the draft on the target's file system, which rename
        // requires.
        const fs::path name = target.parent_path() / (".draft-" + std::to_string(attempt));
        file.reset(fopen(name.c_str(), "wbx"));
        if (file)
            draft = name;
        else if (errno != EEXIST)
            return;
    }
    if (fs::exists(old))
        fs::permissions(draft, old.permissions(), ignored);
}

fileReplacement::~fileReplacement() {
    if (!draft.empty())
        std::remove(draft.c_str());
}

bool fileReplacement::commit() {
    const bool isDirect = draft.empty();
    // Synced before the rename, so that the target's name does not pass to data that is not yet on
    // disk.
    const bool written =
        fflush(stream()) == 0 && !ferror(stream()) && (isDirect || fsync(fileno(stream())) == 0);
    if (fclose(file.release()) != 0 || !written)
        return false;
    if (!isDirect && std::rename(draft.c_str(), target.c_str()) != 0)
        return false;
    draft.clear();
    return true;
}
