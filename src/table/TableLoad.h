#pragma once

namespace wdx {

class MainWindow;

namespace main {

// Start-up and shut-down of the race table.
void Form_Load(MainWindow& main);
void Form_Unload(MainWindow& main);
void Image10_Click(MainWindow& main);

} // namespace main

} // namespace wdx
