#pragma once

// The main window's bulk-update flag: set while the file is read or written, while a folder's
// contacts are unpacked and while all contacts are removed. While it is set the navigator's and the
// contact list's focus and change handlers do nothing, so they never act on half-built rows.
// Scopes nest: the flag clears when the outermost one ends.
class BulkUpdateFlag {
public:
    bool isSet() const { return depth_ > 0; }

    class Scope {
    public:
        explicit Scope(BulkUpdateFlag& flag) : flag_(flag) { ++flag_.depth_; }
        ~Scope() { --flag_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BulkUpdateFlag& flag_;
    };

private:
    int depth_ = 0;
};
