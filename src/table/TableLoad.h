#pragma once

namespace wdx {

class MainForm;

// Start-up and shut-down of the race table.
void Form_Load(MainForm& main);
void Form_Unload(MainForm& main);
void Image10_Click(MainForm& main);

// Sets the handlers of this file on the window.
void attachTable(MainForm& main);

} // namespace wdx
