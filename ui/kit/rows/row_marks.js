// The glyph at a row's right end, by its accessory, while off and while on. One table for every row,
// evaluated once, where each row built its own as it was made.
.pragma library

var rowMarks = {
    chevron: ["chevron_right", "chevron_right"],
    check: ["radio_button_unchecked", "check_circle"],
    radio: ["radio_button_unchecked", "radio_button_checked"],
    tick: ["", "check"]
};
