#pragma once

#include <clocale>
#include <cstring>
#include <locale>
#include <string>

namespace kt58::test {

// A locale whose decimal separator is a comma; scripts/setup generates it.
inline constexpr const char* CommaDecimalLocale = "de_DE.UTF-8";

// Switches the C and C++ global locales for one scope, as a Qt program does from LC_ALL at
// start-up, and restores the previous ones afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name)
        : previousC_(std::setlocale(LC_ALL, nullptr))
    {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        if (ok_) {
            try {
                previousCpp_ = std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                ok_ = false;
            }
        }
    }
    ~ScopedLocale()
    {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool ok() const { return ok_; }

private:
    std::string previousC_;
    std::locale previousCpp_ = std::locale();
    bool ok_ = false;
};

// The decimal separator printf and strtod use now.
inline std::string CurrentDecimalPoint() { return std::localeconv()->decimal_point; }

}  // namespace kt58::test
