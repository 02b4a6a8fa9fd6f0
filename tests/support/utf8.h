// Test texts are written as UTF-8 literals; the engine works on QString.
#pragma once

#include <QString>

namespace ziglet {

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace ziglet
