#include "cormisc/frame/editors/FieldEditors.h"

#include <string>

namespace corlane::cormisc {

String<3> GETCOLUMNNAME(std::uint8_t column)
{
    // Spreadsheet columns count A to Z, then AA: a base-26 number whose digits run from 1 to 26.
    std::string letters;
    int rest = column;
    while (rest != 0) {
        const int letter = (rest - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + letter));
        rest = (rest - letter) / 26;
    }
    return String<3>(letters);
}

} // namespace corlane::cormisc
