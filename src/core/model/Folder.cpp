#include "core/model/Folder.h"

int Folder::depth() const {
    int d = 0;
    for (const Folder* p = parent_; p; p = p->parent_)
        ++d;
    return d;
}

bool Folder::isInside(const Folder* ancestor) const {
    for (const Folder* f = this; f; f = f->parent_)
        if (f == ancestor)
            return true;
    return false;
}
