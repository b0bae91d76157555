#pragma once

#include <QString>

#include <sys/types.h>

#include <optional>

class Error;

/// A new file written beside its target, which takes the target's name only once it is complete.
///
/// Until then it is a hidden file whose name ends in `suffix` and which only this class makes, and it holds a lock
/// that shows it is being written. A process that is killed meanwhile leaves it without the lock: a later staged file
/// in that folder (see Sweep), removeLeftovers, or removeRecordedLeftovers at the next start of the program removes
/// it, together with the journal that the database engine may have left beside it. The lock is an open-file-description
/// lock on the first byte, apart from the bytes that the database engine locks, so the file may be opened as a
/// database while it is staged.
///
/// The folders that were written into are not known at start, so each folder is recorded before a file is staged in
/// it: a symbolic link to it, named after it, in the folder `unfinished` of the user's local data folder. A start
/// looks through every recorded folder and removes the record once nothing unfinished is left there. So a copy of the
/// program that starts in the moment between another's look at the record and its new file may remove the record;
/// should that writer be killed, its file is for the next staged file in its folder to find.
class StagedFile {
public:
    static constexpr const char* suffix = ".kestrova-partial";

    /// When the folder is looked through for leftovers before the file is made in it. Once a run spares a folder of
    /// many files written one by one a look for each; it misses what another copy of the program, killed since,
    /// left there.
    enum class Sweep { OncePerRun, Always };

    /// Creates the file with at most the read and write bits of `mode` that the umask leaves (creationMode), where the
    /// file system keeps permissions. Throws an Error.
    explicit StagedFile(const QString& target, std::optional<mode_t> mode = std::nullopt,
                        Sweep sweep = Sweep::OncePerRun);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    /// Removes the file, and the journal that the database engine may have made beside it, unless it has taken the
    /// target's name.
    ~StagedFile();

    const QString& target() const { return mTarget; }
    const QString& path() const { return mPath; }
    /// Open for reading and writing.
    int descriptor() const { return mDescriptor; }

    /// Waits until the content is on the disk.
    void sync() const;
    /// Both fail, and leave the target as it was, when the file system reports a failed write at last. This one fails
    /// when the target exists, too.
    void publishAsNew();
    void publishOverTarget();
    /// Makes the new name last through a loss of power.
    void syncFolder() const;

    /// Removes what interrupted writes left in the folder; files that are still being written stay. Looking opens and
    /// closes each staged file, which drops the database engine's locks on one that this process has open as a
    /// database: look before opening one, as the constructor does.
    static void removeLeftovers(const QString& folder);
    /// Removes what interrupted writes of earlier runs, and of other copies of the program, left wherever they wrote,
    /// as the records tell; files that are still being written stay, and so do the records of their folders.
    static void removeRecordedLeftovers();

private:
    QString mTarget;
    QString mPath;
    int mDescriptor = -1;
    bool mPublished = false;
};

/// The permission bits that a new file is created with for a wanted mode: its read and write bits, never more, and of
/// those only what the umask leaves, since open(2) takes that away; without a mode, what open(2) gives a new file.
/// Every written file is made with these, so none is ever executable or more open than its data asks.
mode_t creationMode(std::optional<mode_t> mode);

/// The failure of a write, sync or close of a file written for `target`, by its errno: no space, a quota or a limit on
/// the file's size are reported as a full disk.
Error writeFailure(const QString& target, int error);

/// Hands what was written through the descriptor to the file system as closing it does, and tells whether that
/// succeeded: a network file system may report a failed write only then. The descriptor stays open, and with it the
/// locks that it holds.
bool flushesAsClosed(int descriptor);
