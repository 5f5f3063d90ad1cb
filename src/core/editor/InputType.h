#pragma once

// What a page input field accepts and how its text is read and written.
enum class InputType { Text, Date, Decimal, Integer, Url, EMail };
