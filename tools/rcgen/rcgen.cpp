// rcgen: compiles the STRINGTABLE blocks of a resource script into a C++ source that
// carries the strings inside the library and registers them under the module's file name.
//
//   rcgen <script.rc> <module file name> <output.cpp>
//
// Understood: LANGUAGE <primary>, <sub> (symbolic or numeric), STRINGTABLE ... BEGIN/END with
// numeric ids or ids #defined in the script, adjacent string literals, the escapes "" \" \\ \n
// \t \r \0, and #pragma code_page(65001), the UTF-8 that scripts are read in. Every other
// resource statement is skipped, with its BEGIN/END block.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: rcgen <script.rc> <module file name> <output.cpp>\n";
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
        if (t.kind == Token::Number)
            return std::strtol(t.text.c_str(), nullptr, 0);
        if (t.kind == Token::Word) {
            auto n = languageNames().find(t.text);
            if (n != languageNames().end())
                return n->second;
            auto d = lex.defines().find(t.text);
            if (d != lex.defines().end())
                return d->second;
        }
        fail(file, t.line, "expected a number, found '" + t.text + "'");
    };
    auto isOpen = [](const Token& t) { return t.text == "BEGIN" || t.text == "{"; };
    auto isClose = [](const Token& t) { return t.text == "END" || t.text == "}"; };

    std::vector<Entry> entries;
    std::map<std::pair<int, long>, int> seen;
    int language = 0x0409;
    for (Token t = lex.next(); t.kind != Token::End; t = lex.next()) {
        if (t.kind == Token::Word && t.text == "LANGUAGE") {
            long primary = value(lex.next());
            Token comma = lex.next();
            if (comma.text != ",")
                fail(file, comma.line, "expected ',' in LANGUAGE");
            long sub = value(lex.next());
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
                long id = value(e);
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
        } else if (isOpen(t)) {
            // Another resource's body (a dialog template, a menu ...): skip it whole.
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
    out << "};\n"
        << "const qrxres::StringTable kTable{L\"" << argv[2] << "\", kStrings, " << entries.size()
        << "};\n"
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
    return 0;
}
