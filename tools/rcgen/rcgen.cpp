// rcgen: compiles a resource script into a C++ source that carries the resources inside the
// library and registers them under the module's file name.
//
//   rcgen <script.rc> <module file name> <output.cpp> [<depfile>]
//
// Understood: LANGUAGE <primary>, <sub> (symbolic or numeric); STRINGTABLE ... BEGIN/END with
// numeric ids or ids #defined in the script, adjacent string literals, the escapes "" \" \\ \n
// \t \r \0; DIALOG/DIALOGEX templates (STYLE, EXSTYLE, CAPTION, FONT; the controls CONTROL,
// LTEXT, RTEXT, CTEXT, PUSHBUTTON, DEFPUSHBUTTON, GROUPBOX; styles combined with | and NOT);
// ICON and any other resource type given as a file (PNG ...), embedded as the file's bytes, the
// path relative to the script; #pragma code_page(65001), the UTF-8 that scripts are read in.
// Every other resource statement is skipped, with its BEGIN/END block. The depfile lists the
// embedded files. What a resource section cannot hold (an id or coordinate past its 16 bits,
// text that is not UTF-8) is an error naming the line.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Token {
    enum Kind { Word, Number, String, Punct, End } kind;
    std::string text;  // for String: the decoded UTF-8 bytes
    int line;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    std::cerr << file << ":" << line << ": error: " << what << "\n";
    std::exit(1);
}

class Lexer {
  public:
    Lexer(std::string text, std::string file) : s_(std::move(text)), file_(std::move(file)) {}

    Token next() {
        if (hasPeek_) {
            hasPeek_ = false;
            return peeked_;
        }
        return scan();
    }

    const Token& peek() {
        if (!hasPeek_) {
            peeked_ = scan();
            hasPeek_ = true;
        }
        return peeked_;
    }

    const std::map<std::string, long>& defines() const { return defines_; }

  private:
    Token scan() {
        skipSpace();
        if (i_ >= s_.size())
            return {Token::End, "", line_};
        char c = s_[i_];
        if (c == '"')
            return string();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-')
            return number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t b = i_;
            while (i_ < s_.size() &&
                   (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
                ++i_;
            return {Token::Word, s_.substr(b, i_ - b), line_};
        }
        ++i_;
        return {Token::Punct, std::string(1, c), line_};
    }

    void skipSpace() {
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
                atLineStart_ = true;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++i_;
            } else if (c == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '/') {
                while (i_ < s_.size() && s_[i_] != '\n')
                    ++i_;
            } else if (c == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '*') {
                size_t e = s_.find("*/", i_ + 2);
                if (e == std::string::npos)
                    fail(file_, line_, "unterminated comment");
                for (size_t k = i_; k < e; ++k)
                    line_ += s_[k] == '\n';
                i_ = e + 2;
            } else if (c == '#' && atLineStart_) {
                directive();
            } else {
                atLineStart_ = false;
                return;
            }
        }
    }

    void directive() {
        size_t e = s_.find('\n', i_);
        std::string ln = s_.substr(i_, e == std::string::npos ? std::string::npos : e - i_);
        i_ = e == std::string::npos ? s_.size() : e;
        std::istringstream in(ln);
        std::string kw, name, value;
        in >> kw >> name >> value;
        if (kw == "#pragma") {
            pragma(ln.substr(ln.find("pragma") + 6));
        } else if (kw == "#define" && !value.empty()) {
            char* end = nullptr;
            long v = std::strtol(value.c_str(), &end, 0);
            if (end && *end == '\0')
                defines_[name] = v;
        }
    }

    // Scripts are read as UTF-8: a code page other than 65001 would give their texts another
    // meaning, so it is refused rather than misread.
    void pragma(std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](unsigned char c) { return std::isspace(c); }),
                   text.end());
        if (text.rfind("code_page(", 0) != 0)
            return;
        if (text != "code_page(65001)")
            fail(file_, line_, "only code_page(65001) (UTF-8) is supported: #pragma " + text);
    }

    Token number() {
        size_t b = i_;
        ++i_;
        while (i_ < s_.size() && std::isalnum(static_cast<unsigned char>(s_[i_])))
            ++i_;
        return {Token::Number, s_.substr(b, i_ - b), line_};
    }

    Token string() {
        int startLine = line_;
        std::string out;
        ++i_;
        for (;;) {
            if (i_ >= s_.size() || s_[i_] == '\n')
                fail(file_, startLine, "unterminated string");
            char c = s_[i_++];
            if (c == '"') {
                if (i_ < s_.size() && s_[i_] == '"') {
                    out += '"';
                    ++i_;
                    continue;
                }
                break;
            }
            if (c == '\\' && i_ < s_.size()) {
                char e = s_[i_++];
                switch (e) {
                    case 'n':
                        out += '\n';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case '0':
                        out += '\0';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '"':
                        out += '"';
                        break;
                    default:
                        out += '\\';
                        out += e;
                        break;
                }
                continue;
            }
            out += c;
        }
        return {Token::String, out, startLine};
    }

    std::string s_;
    std::string file_;
    size_t i_ = 0;
    int line_ = 1;
    bool atLineStart_ = true;
    bool hasPeek_ = false;
    Token peeked_{Token::End, "", 0};
    std::map<std::string, long> defines_;
};

const std::map<std::string, int>& languageNames() {
    static const std::map<std::string, int> names = {
        {"LANG_NEUTRAL", 0x00},
        {"LANG_CHINESE", 0x04},
        {"LANG_GERMAN", 0x07},
        {"LANG_ENGLISH", 0x09},
        {"LANG_SPANISH", 0x0a},
        {"LANG_FRENCH", 0x0c},
        {"LANG_JAPANESE", 0x11},
        {"LANG_KOREAN", 0x12},
        {"LANG_PORTUGUESE", 0x16},
        {"SUBLANG_NEUTRAL", 0x00},
        {"SUBLANG_DEFAULT", 0x01},
        {"SUBLANG_GERMAN", 0x01},
        {"SUBLANG_ENGLISH_US", 0x01},
        {"SUBLANG_SPANISH", 0x01},
        {"SUBLANG_FRENCH", 0x01},
        {"SUBLANG_JAPANESE_JAPAN", 0x01},
        {"SUBLANG_KOREAN", 0x01},
        {"SUBLANG_PORTUGUESE_BRAZILIAN", 0x01},
        {"SUBLANG_CHINESE_SIMPLIFIED", 0x02},
    };
    return names;
}

// Window, dialog, static and button styles and the ids that scripts write by name.
const std::map<std::string, unsigned long>& styleNames() {
    static const std::map<std::string, unsigned long> names = {
        {"WS_POPUP", 0x80000000UL},
        {"WS_CHILD", 0x40000000UL},
        {"WS_VISIBLE", 0x10000000UL},
        {"WS_DISABLED", 0x08000000UL},
        {"WS_CLIPSIBLINGS", 0x04000000UL},
        {"WS_CLIPCHILDREN", 0x02000000UL},
        {"WS_CAPTION", 0x00C00000UL},
        {"WS_BORDER", 0x00800000UL},
        {"WS_VSCROLL", 0x00200000UL},
        {"WS_HSCROLL", 0x00100000UL},
        {"WS_SYSMENU", 0x00080000UL},
        {"WS_THICKFRAME", 0x00040000UL},
        {"WS_GROUP", 0x00020000UL},
        {"WS_TABSTOP", 0x00010000UL},
        {"WS_EX_CLIENTEDGE", 0x200UL},
        {"WS_EX_CONTROLPARENT", 0x10000UL},
        {"WS_EX_STATICEDGE", 0x20000UL},
        {"DS_3DLOOK", 0x4UL},
        {"DS_FIXEDSYS", 0x8UL},
        {"DS_SETFONT", 0x40UL},
        {"DS_MODALFRAME", 0x80UL},
        {"DS_CONTROL", 0x400UL},
        {"DS_CENTER", 0x800UL},
        {"DS_SHELLFONT", 0x48UL},
        {"SS_LEFT", 0x0UL},
        {"SS_CENTER", 0x1UL},
        {"SS_RIGHT", 0x2UL},
        {"SS_BLACKFRAME", 0x7UL},
        {"SS_GRAYFRAME", 0x8UL},
        {"SS_ETCHEDFRAME", 0x12UL},
        {"SS_NOTIFY", 0x100UL},
        {"SS_SUNKEN", 0x1000UL},
        {"BS_PUSHBUTTON", 0x0UL},
        {"BS_DEFPUSHBUTTON", 0x1UL},
        {"BS_GROUPBOX", 0x7UL},
        {"IDC_STATIC", static_cast<unsigned long>(-1L)},
        {"IDOK", 1UL},
        {"IDCANCEL", 2UL},
    };
    return names;
}

// Decodes UTF-8 into code points; a malformed sequence is an error in the script.
std::vector<char32_t> decodeUtf8(const std::string& s, const std::string& file, int line) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0)
            fail(file, line, "invalid UTF-8 in string");
        char32_t cp = n == 0 ? c : (c & (0x3f >> n));
        for (int k = 1; k <= n; ++k) {
            if (i + k >= s.size())
                fail(file, line, "truncated UTF-8 sequence");
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0) != 0x80)
                fail(file, line, "invalid UTF-8 in string");
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 (nor valid C++).
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff)
            fail(file, line, "invalid UTF-8 in string");
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

std::string wideLiteral(const std::string& utf8, const std::string& file, int line) {
    std::string out = "L\"";
    char buf[16];
    for (char32_t cp : decodeUtf8(utf8, file, line)) {
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7f && cp != '?') {
            out += static_cast<char>(cp);
        } else if (cp < 0xa0) {
            std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned>(cp));
            out += buf;
        } else {
            std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(cp));
            out += buf;
        }
    }
    return out + "\"";
}

struct Entry {
    int language;
    long id;
    std::string text;
    int line;
};

struct Control {
    std::string windowClass;
    std::string text;
    long id;
    unsigned long style;
    unsigned long exStyle;
    long x, y, cx, cy;
    int line;
};

struct Dialog {
    int language;
    long id;
    unsigned long style;
    unsigned long exStyle;
    long x, y, cx, cy;
    std::string caption;
    bool hasFont = false;
    std::string fontName;
    long pointSize = 0;
    std::vector<Control> controls;
    int line;
};

struct Binary {
    std::string type;
    long id;
    std::string path;
    std::string bytes;
};

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: rcgen <script.rc> <module file name> <output.cpp> [<depfile>]\n";
        return 2;
    }
    const std::string file = argv[1];
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file << ": cannot read\n";
        return 1;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    Lexer lex(buf.str(), file);

    auto value = [&](const Token& t) -> long {
        if (t.kind == Token::Number) {
            char* end = nullptr;
            errno = 0;
            long v = std::strtol(t.text.c_str(), &end, 0);
            if (end != t.text.c_str() && (*end == 'L' || *end == 'l'))
                ++end;  // the long suffix that scripts may write
            if (end == t.text.c_str() || *end != '\0' || errno == ERANGE)
                fail(file, t.line, "not a number: '" + t.text + "'");
            return v;
        }
        if (t.kind == Token::Word) {
            auto n = languageNames().find(t.text);
            if (n != languageNames().end())
                return n->second;
            auto d = lex.defines().find(t.text);
            if (d != lex.defines().end())
                return d->second;
            auto s = styleNames().find(t.text);
            if (s != styleNames().end())
                return static_cast<long>(s->second);
        }
        fail(file, t.line, "expected a number, found '" + t.text + "'");
    };
    // A value that the resource data holds: ids and sizes are 16-bit in a resource section.
    auto ranged = [&](const Token& t, long low, long high, const char* what) {
        long v = value(t);
        if (v < low || v > high)
            fail(file, t.line,
                 std::string(what) + " " + std::to_string(v) + " is outside " +
                     std::to_string(low) + ".." + std::to_string(high));
        return v;
    };
    auto coordinate = [&](const Token& t) { return ranged(t, -32768, 32767, "coordinate"); };
    auto isOpen = [](const Token& t) { return t.text == "BEGIN" || t.text == "{"; };
    auto isClose = [](const Token& t) { return t.text == "END" || t.text == "}"; };
    auto isId = [&](const Token& t) {
        return t.kind == Token::Number ||
               (t.kind == Token::Word && lex.defines().count(t.text) != 0);
    };
    auto comma = [&](const char* where) {
        Token c = lex.next();
        if (c.text != ",")
            fail(file, c.line, std::string("expected ',' in ") + where);
    };
    // "x, y, cx, cy" of a dialog or a control.
    auto rectangle = [&](auto& r, const char* where) {
        r.x = coordinate(lex.next());
        comma(where);
        r.y = coordinate(lex.next());
        comma(where);
        r.cx = coordinate(lex.next());
        comma(where);
        r.cy = coordinate(lex.next());
    };
    auto optionalComma = [&] {
        if (lex.peek().text == ",") {
            lex.next();
            return true;
        }
        return false;
    };
    // A style: terms joined by '|', each a number or a name, NOT removing a bit from `base`.
    auto style = [&](unsigned long base) {
        unsigned long v = base;
        for (;;) {
            bool negate = false;
            Token t = lex.next();
            if (t.kind == Token::Word && t.text == "NOT") {
                negate = true;
                t = lex.next();
            }
            unsigned long term = static_cast<unsigned long>(value(t)) & 0xFFFFFFFFUL;
            v = negate ? (v & ~term) : (v | term);
            if (lex.peek().text != "|")
                return v;
            lex.next();
        }
    };
    auto text = [&](const char* where) {
        Token t = lex.next();
        if (t.kind != Token::String)
            fail(file, t.line, std::string("expected a string in ") + where);
        std::string out = t.text;
        while (lex.peek().kind == Token::String)
            out += lex.next().text;
        return out;
    };

    std::vector<Entry> entries;
    std::vector<Dialog> dialogs;
    std::vector<Binary> binaries;
    std::map<std::pair<int, long>, int> seen;
    std::map<std::pair<std::string, long>, int> seenResources;
    int language = 0x0409;
    const unsigned long kChildVisible = 0x40000000UL | 0x10000000UL;

    auto parseDialog = [&](long id, int line) {
        Dialog d{language, id,  0x80000000UL | 0x00800000UL | 0x00080000UL,
                 0,        0,   0,
                 0,        0,   "",
                 false,    "",  0,
                 {},       line};
        rectangle(d, "DIALOG");
        if (optionalComma())
            value(lex.next());  // help id
        for (;;) {
            Token o = lex.next();
            if (o.kind == Token::End)
                fail(file, line, "DIALOG without BEGIN");
            if (isOpen(o))
                break;
            if (o.text == "STYLE") {
                d.style = style(0);
            } else if (o.text == "EXSTYLE") {
                d.exStyle = style(0);
            } else if (o.text == "CAPTION") {
                d.caption = text("CAPTION");
            } else if (o.text == "FONT") {
                d.hasFont = true;
                d.pointSize = ranged(lex.next(), 0, 65535, "point size");
                comma("FONT");
                d.fontName = text("FONT");
                while (optionalComma())
                    value(lex.next());  // weight, italic, character set
            } else if (o.text == "MENU" || o.text == "CLASS") {
                lex.next();
            } else {
                fail(file, o.line, "unknown dialog option '" + o.text + "'");
            }
        }
        if (d.hasFont)
            d.style |= 0x40UL;  // DS_SETFONT
        for (;;) {
            Token c = lex.next();
            if (c.kind == Token::End)
                fail(file, line, "DIALOG without END");
            if (isClose(c))
                break;
            Control ctl{"", "", 0, 0, 0, 0, 0, 0, 0, c.line};
            unsigned long defaults = kChildVisible;
            bool generic = c.text == "CONTROL";
            if (generic) {
            } else if (c.text == "LTEXT") {
                ctl.windowClass = "Static";
                defaults |= 0x00020000UL;  // SS_LEFT | WS_GROUP
            } else if (c.text == "RTEXT") {
                ctl.windowClass = "Static";
                defaults |= 0x00020000UL | 0x2UL;
            } else if (c.text == "CTEXT") {
                ctl.windowClass = "Static";
                defaults |= 0x00020000UL | 0x1UL;
            } else if (c.text == "PUSHBUTTON") {
                ctl.windowClass = "Button";
                defaults |= 0x00010000UL;  // WS_TABSTOP
            } else if (c.text == "DEFPUSHBUTTON") {
                ctl.windowClass = "Button";
                defaults |= 0x00010000UL | 0x1UL;
            } else if (c.text == "GROUPBOX") {
                ctl.windowClass = "Button";
                defaults |= 0x7UL;
            } else {
                fail(file, c.line, "unknown control statement '" + c.text + "'");
            }
            ctl.text = text(c.text.c_str());
            comma("a control");
            ctl.id = ranged(lex.next(), -1, 65535, "control id");
            comma("a control");
            if (generic) {
                ctl.windowClass = text("CONTROL");
                comma("CONTROL");
                ctl.style = style(defaults);
                comma("CONTROL");
            }
            rectangle(ctl, "a control");
            if (generic) {
                if (optionalComma())
                    ctl.exStyle = style(0);
            } else {
                ctl.style = defaults;
                if (optionalComma()) {
                    ctl.style = style(defaults);
                    if (optionalComma())
                        ctl.exStyle = style(0);
                }
            }
            d.controls.push_back(ctl);
        }
        dialogs.push_back(d);
    };

    for (Token t = lex.next(); t.kind != Token::End; t = lex.next()) {
        if (t.kind == Token::Word && t.text == "LANGUAGE") {
            long primary = ranged(lex.next(), 0, 0x3ff, "primary language");
            comma("LANGUAGE");
            long sub = ranged(lex.next(), 0, 0x3f, "sublanguage");
            language = static_cast<int>((sub << 10) | primary);
        } else if (t.kind == Token::Word && t.text == "STRINGTABLE") {
            Token b = lex.next();
            while (b.kind != Token::End && !isOpen(b))
                b = lex.next();  // skip options
            for (;;) {
                Token e = lex.next();
                if (e.kind == Token::End)
                    fail(file, b.line, "STRINGTABLE without END");
                if (isClose(e))
                    break;
                long id = ranged(e, 0, 65535, "string id");
                Token s = lex.next();
                if (s.text == ",")
                    s = lex.next();
                if (s.kind != Token::String)
                    fail(file, s.line, "expected a string");
                Entry entry{language, id, s.text, e.line};
                while (lex.peek().kind == Token::String)
                    entry.text += lex.next().text;  // "a" "b"
                if (!seen.emplace(std::make_pair(language, id), e.line).second)
                    fail(file, e.line, "string " + std::to_string(id) + " given twice");
                entries.push_back(entry);
            }
        } else if (isId(t) && lex.peek().kind == Token::Word) {
            long id = ranged(t, 1, 65535, "resource id");
            Token type = lex.next();
            if (type.text == "DIALOGEX" || type.text == "DIALOG") {
                if (!seenResources.emplace(std::make_pair(std::string("DIALOG"), id), t.line)
                         .second)
                    fail(file, t.line, "dialog " + std::to_string(id) + " given twice");
                parseDialog(id, t.line);
            } else if (lex.peek().kind == Token::String) {
                // A resource kept as a file's bytes: ICON, PNG ...
                std::string path = lex.next().text;
                for (char& ch : path)
                    if (ch == '\\')
                        ch = '/';
                if (!path.empty() && path[0] != '/')
                    path = directoryOf(file) + path;
                std::error_code error;
                std::ifstream bin(path, std::ios::binary);
                if (!std::filesystem::is_regular_file(path, error) || !bin)
                    fail(file, t.line, "cannot read " + path);
                std::stringstream bytes;
                bytes << bin.rdbuf();
                if (!seenResources.emplace(std::make_pair(type.text, id), t.line).second)
                    fail(file, t.line, type.text + " " + std::to_string(id) + " given twice");
                binaries.push_back({type.text, id, path, bytes.str()});
            }
            // Any other resource: its block (if any) is skipped below as it comes.
        } else if (isOpen(t)) {
            // Another resource's body (a menu, an accelerator table ...): skip it whole.
            int depth = 1;
            while (depth > 0) {
                Token s = lex.next();
                if (s.kind == Token::End)
                    fail(file, t.line, "BEGIN without END");
                depth += isOpen(s) ? 1 : isClose(s) ? -1 : 0;
            }
        }
    }

    std::ostringstream out;
    out << "// Generated by rcgen from " << file << "; do not edit.\n"
        << "#include <resource_section.h>\n\nnamespace {\n"
        << "const qrxres::StringEntry kStrings[] = {\n";
    for (const Entry& e : entries)
        out << "    {" << e.language << ", " << e.id << ", " << wideLiteral(e.text, file, e.line)
            << "},\n";
    if (entries.empty())
        out << "    {0, 0, nullptr},\n";
    out << "};\n";
    for (size_t i = 0; i < dialogs.size(); ++i) {
        out << "const qrxres::DialogControl kControls" << i << "[] = {\n";
        for (const Control& c : dialogs[i].controls)
            out << "    {" << wideLiteral(c.windowClass, file, c.line) << ", "
                << wideLiteral(c.text, file, c.line) << ", " << static_cast<int>(c.id) << ", 0x"
                << std::hex << c.style << "UL, 0x" << c.exStyle << "UL" << std::dec << ", " << c.x
                << ", " << c.y << ", " << c.cx << ", " << c.cy << "},\n";
        if (dialogs[i].controls.empty())
            out << "    {nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0},\n";
        out << "};\n";
    }
    out << "const qrxres::DialogTemplate kDialogs[] = {\n";
    for (size_t i = 0; i < dialogs.size(); ++i) {
        const Dialog& d = dialogs[i];
        out << "    {" << d.language << ", " << d.id << ", 0x" << std::hex << d.style << "UL, 0x"
            << d.exStyle << "UL" << std::dec << ", " << d.x << ", " << d.y << ", " << d.cx << ", "
            << d.cy << ", " << wideLiteral(d.caption, file, d.line) << ", "
            << (d.hasFont ? wideLiteral(d.fontName, file, d.line) : std::string("nullptr")) << ", "
            << d.pointSize << ", kControls" << i << ", " << d.controls.size() << "},\n";
    }
    if (dialogs.empty())
        out << "    {0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, nullptr, 0},\n";
    out << "};\n";
    for (size_t i = 0; i < binaries.size(); ++i) {
        out << "const unsigned char kBytes" << i << "[] = {";
        const std::string& b = binaries[i].bytes;
        for (size_t k = 0; k < b.size(); ++k)
            out << (k % 16 == 0 ? "\n    " : " ")
                << static_cast<unsigned>(static_cast<unsigned char>(b[k])) << ",";
        if (b.empty())
            out << "0";
        out << "\n};\n";
    }
    out << "const qrxres::BinaryResource kBinaries[] = {\n";
    for (size_t i = 0; i < binaries.size(); ++i)
        out << "    {" << wideLiteral(binaries[i].type, file, 0) << ", " << binaries[i].id
            << ", kBytes" << i << ", " << binaries[i].bytes.size() << "},\n";
    if (binaries.empty())
        out << "    {nullptr, 0, nullptr, 0},\n";
    out << "};\n"
        << "const qrxres::StringTable kTable{L\"" << argv[2] << "\", kStrings, " << entries.size()
        << ", kDialogs, " << dialogs.size() << ", kBinaries, " << binaries.size() << "};\n"
        << "struct Registration {\n"
        << "    Registration() { qrxres::registerTable(&kTable); }\n"
        << "    ~Registration() { qrxres::unregisterTable(&kTable); }\n"
        << "} const registration;\n"
        << "}  // namespace\n";

    std::ofstream o(argv[3], std::ios::binary);
    o << out.str();
    if (!o) {
        std::cerr << argv[3] << ": cannot write\n";
        return 1;
    }
    if (argc == 5) {
        std::ofstream dep(argv[4], std::ios::binary);
        dep << argv[3] << ":";
        for (const Binary& b : binaries)
            dep << " " << b.path;
        dep << "\n";
        if (!dep) {
            std::cerr << argv[4] << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
