/*
 * Turns a text's anchor, size and run into the box the placement rules compare, measuring length
 * by the bytes of its code page 932 form.
 */
#include "figures/text_placement.h"

#include "data/number_text.h"
#include "platform/vb_number.h"

namespace zuv::figures {

double textLength(std::string_view text, double size) {
    // Example: a two-byte text at size 60 runs 60 long.
    return data::Get_ByteLen(text) * size / 2.0;
}

TextBoxOf<double> textBox(double x, double y, std::string_view text, double size, TextRun run) {
    const double length = textLength(text, size);
    // Across at (100, 500), that text takes left 100, right 160, top 440, bottom 500.
    return run == TextRun::Across ? TextBoxOf<double>{x, x + length, y - size, y}
                                  : TextBoxOf<double>{x - size, x, y - length, y};
}

TextBoxOf<int> textBox(int x, int y, std::string_view text, int size, TextRun run) {
    const double length = textLength(text, size);
    // Only the far end is rounded; the edges on the anchor stay exact.
    return run == TextRun::Across ? TextBoxOf<int>{x, zuv::CInt(x + length), y - size, y}
                                  : TextBoxOf<int>{x - size, x, zuv::CInt(y - length), y};
}

}  // namespace zuv::figures
