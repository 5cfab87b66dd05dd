#pragma once
// Text files of the Math tab that other programs may have written: scripts,
// point files and data files. The system writes UTF-8; another editor may have
// saved UTF-16 or UTF-32 with a byte-order mark, or an 8-bit Windows text. Each
// is turned into UTF-8 without losing a character, and the log can say which
// encoding was read.

#include <string>
#include <string_view>

enum class TextEncoding {
    Utf8,          // valid UTF-8, with or without a byte-order mark
    Utf8Damaged,   // UTF-8 with bytes that are not (a stray 8-bit byte, a cut character)
    Utf16LE,       // UTF-16 named by its byte-order mark
    Utf16BE,
    Utf32LE,       // UTF-32 named by its byte-order mark
    Utf32BE,
    Windows1252    // no mark and not valid UTF-8: one byte per character
};

// Well-formed UTF-8 as the Unicode standard defines it: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s);

// The encoding of a file's bytes: the one its byte-order mark names, else UTF-8
// when all of it is valid UTF-8, else damaged UTF-8 when it holds UTF-8
// characters of two or more bytes besides bytes that are not UTF-8 (a UTF-8
// text with one stray Latin-1 byte, or cut inside its last character: read as
// Windows-1252 every one of its characters would be wrong), else Windows-1252 (Latin-1 with the printable characters
// of 0x80..0x9F, as Windows editors write it; every byte is a character, so
// nothing is lost).
TextEncoding detectTextEncoding(std::string_view bytes);

// How bytes look as UTF-8: whether all of them are valid, and whether they
// hold characters of two or more bytes (among bytes that are not UTF-8, if
// any). A text read line by line (a line end is never part of a longer
// character) has the encoding detectTextEncoding finds for it whole when the
// looks of its lines are added up: valid throughout is UTF-8, else any
// character of two or more bytes makes it damaged UTF-8, else Windows-1252.
struct Utf8Look
{
    bool valid = true;
    bool multibyte = false;
};
Utf8Look lookAsUtf8(std::string_view bytes);

struct DecodedText
{
    std::string text;                          // UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
    // Code units that name no character (a lone UTF-16 surrogate, a UTF-32
    // value beyond U+10FFFF, an incomplete last unit, a byte of damaged UTF-8
    // that begins no character, a cut character) read as U+FFFD; this counts
    // them. Zero for UTF-8 and Windows-1252 files, which never lose any.
    std::size_t malformed = 0;
};

// The bytes as UTF-8 text, read in the encoding detectTextEncoding finds.
DecodedText decodeText(std::string_view bytes);

// The bytes as UTF-8 text, read in the given encoding (its byte-order mark, if
// the bytes begin with it, left out).
DecodedText decodeTextAs(std::string_view bytes, TextEncoding encoding);

// The byte offset of the first NUL character of bytes read in encoding (a
// zero code unit after the byte-order mark), or npos.
std::size_t findNulCharacter(std::string_view bytes, TextEncoding encoding);

// How much of head, the beginning of a longer text in encoding, makes whole
// characters: a character cut in two by the end of head is left out, so that
// it is not read as a broken one.
std::size_t textWholeLength(std::string_view head, TextEncoding encoding);

// How much of head, the beginning of a longer text in encoding, makes whole
// lines: the bytes before its last line end (CR, LF or CR LF, left out). When
// head holds no line end, the bytes up to its last whole character, so that no
// character is cut in two.
std::size_t textHeadLength(std::string_view head, TextEncoding encoding);

// Just past the last line end (CR or LF) of bytes, as the encoding writes it
// (in UTF-16 or UTF-32 a byte 0x0A can be half of another character); 0 when
// there is none.
std::size_t textLinesEnd(std::string_view bytes, TextEncoding encoding);

// The name of an encoding for a log line: "UTF-16 (little-endian)",
// "Windows-1252 (Latin-1)", "UTF-8 with bytes that are not UTF-8".
std::string textEncodingName(TextEncoding encoding);

// The log line for a file that is not UTF-8: "points.txt is not UTF-8: read as
// Windows-1252 (Latin-1)." (a byte-order mark adds ", as its byte-order mark
// says"; damaged UTF-8 says that it was read as UTF-8 with U+FFFD for what is
// not). Empty for a UTF-8 file.
std::string textEncodingNote(const std::string &fileName, TextEncoding encoding);

// The log line for a text file whose lines end otherwise than with LF alone,
// or that begins with a UTF-8 byte-order mark, when it is saved as the system
// saves text (UTF-8, LF, no mark): "x.ms ends its lines with CR LF and begins
// with a UTF-8 byte-order mark: saving writes LF line ends and no byte-order
// mark." Empty when saving changes neither. bytes are the file's (or its head),
// read in encoding; the mark of another encoding is the encoding's note.
std::string textLayoutNote(const std::string &fileName, std::string_view bytes, TextEncoding encoding);
