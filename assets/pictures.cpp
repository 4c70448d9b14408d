// SPDX-License-Identifier: GPL-3.0-or-later
// The card and tile files are compiled in by qt_add_resources (see CMakeLists.txt); a
// static library needs at least one source of its own, and this is it.
