#pragma once

#include <QString>

// This run's private folder for temporary files (chart pictures, mailed reports),
// created on first use inside the system's temporary folder and removed at exit.
// Fixed names directly in a shared temporary folder could be taken over by another
// user through symbolic links. No trailing separator; empty when it cannot be created.
QString TempFolder();
