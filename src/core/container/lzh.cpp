// LZHUF after Haruyasu Yoshizaki's coder with Haruhiko Okumura's LZSS tree: N = 4096,
// F = 60, THRESHOLD = 2, 314 symbols in a 627-node adaptive Huffman tree.
#include "core/container/lzh.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "core/container/container_errors.h"

namespace tunarium::container {
namespace {

// N is the ring size; every ring index is masked with N - 1, so N has to stay a power of two.
// Stored positions and the bits that code them depend on it.
constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
// Ring positions run from 0 to N - 1, so N itself is free to stand for "no node" in lson, rson and
// dad.
constexpr int NIL = N;
// Symbols 0..255 are literal bytes and 256..313 are match lengths 3..60, where symbol = 255 -
// THRESHOLD + length. For example, length 3 gives 256 and length 60 gives 313.
constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 symbols
constexpr int T = N_CHAR * 2 - 1;            // 627 nodes
constexpr int R = T - 1;                     // root
// The root's frequency is the sum of all leaf counts, and update() halves the counts once the root
// reaches this value.
constexpr unsigned MAX_FREQ = 0x8000;

// A decoder that has read this many bytes past the end of its input is decoding noise.
constexpr unsigned kMaxBytesPastEnd = 16;

// Fixed code of the upper 6 position bits: lengths 3..8 bits, codes left-aligned in a byte.
struct PositionTables {
    std::array<std::uint8_t, 64> p_len{};
    std::array<std::uint8_t, 64> p_code{};
    std::array<std::uint8_t, 256> d_code{};
    std::array<std::uint8_t, 256> d_len{};
};

// Codes are handed out canonically, shortest first. The 64 values fill the byte exactly: 1*32 +
// 3*16 + 8*8 + 12*4 + 24*2 + 16*1 = 256. Value 0 gets the 3-bit code 000, and value 1 gets the
// 4-bit code 0010, which is 0x20 left-aligned.
constexpr PositionTables makePositionTables() {
    // How many of the 64 upper values take each code length 3..8.
    constexpr std::array<int, 6> countOfLength{1, 3, 8, 12, 24, 16};
    PositionTables t;
    int value = 0;
    unsigned code = 0;  // canonical code, left-aligned in 8 bits
    for (int k = 0; k < 6; ++k) {
        const int length = k + 3;
        for (int i = 0; i < countOfLength[k]; ++i, ++value) {
            t.p_len[value] = static_cast<std::uint8_t>(length);
            t.p_code[value] = static_cast<std::uint8_t>(code);
            const unsigned span = 1u << (8 - length);
            // A code of length L covers 2^(8-L) byte values. Indexing d_code and d_len with any 8
            // bits that begin with the code therefore yields its value and length, whatever bits
            // follow it.
            for (unsigned b = code; b < code + span; ++b) {
                t.d_code[b] = static_cast<std::uint8_t>(value);
                t.d_len[b] = static_cast<std::uint8_t>(length);
            }
            code += span;
        }
    }
    return t;
}

constexpr PositionTables kPositionTables = makePositionTables();
// These are the first code of each length from 4 to 8 bits, plus the last code, whose value 0xFF
// ends the byte exactly.
static_assert(kPositionTables.p_code[1] == 0x20 && kPositionTables.p_code[4] == 0x50 &&
              kPositionTables.p_code[12] == 0x90 && kPositionTables.p_code[24] == 0xC0 &&
              kPositionTables.p_code[48] == 0xF0 && kPositionTables.p_code[63] == 0xFF);

// The adaptive Huffman tree shared by coder and decoder.
struct Huffman {
    // Node frequencies stay non-decreasing by node index; update() and reconst() keep this order.
    // The extra slot at T holds the sentinel.
    std::array<unsigned, T + 1> freq;
    // Entries T + c give the node of symbol c's leaf. Entries below T give the parent of a node.
    std::array<int, T + N_CHAR> prnt;
    // For an internal node, son holds the left child and son + 1 the right child. For a leaf, son
    // holds symbol + T, so any value of at least T marks a leaf.
    std::array<int, T> son;

    // Leaves 0..313 start with count 1. Internal nodes 314..626 then pair consecutive nodes, so
    // frequencies rise with the index and the last node R is the root.
    void StartHuff() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
        }
        freq[T] = 0xFFFF;  // sentinel for the search in update()
        // update() climbs until prnt gives 0, so the root's parent entry ends that walk.
        prnt[R] = 0;
    }

    // Halves the leaf frequencies and builds the tree anew.
    void reconst() {
        // Leaves are packed to the front with their counts halved and rounded up, so no count
        // falls to zero. For example, 5 becomes 3 and 1 stays 1.
        int j = 0;
        for (int i = 0; i < T; ++i) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                ++j;
            }
        }
        for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
            const unsigned f = freq[i] + freq[i + 1];
            freq[jj] = f;
            // This is an insertion sort step. k ends just past the last node whose frequency is
            // not above f, so equal frequencies stay ahead of the new node, and the memmoves open
            // a slot at k.
            int k = jj - 1;
            while (f < freq[k]) {
                --k;
            }
            ++k;
            const std::size_t moved = static_cast<std::size_t>(jj - k);
            std::memmove(&freq[k + 1], &freq[k], moved * sizeof(freq[0]));
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], moved * sizeof(son[0]));
            son[k] = i;
        }
        // Parents are rebuilt from son. A leaf's entry sits at its symbol + T, and both children
        // of an internal node point back to it.
        for (int i = 0; i < T; ++i) {
            const int k = son[i];
            if (k >= T) {
                prnt[k] = i;
            } else {
                prnt[k] = prnt[k + 1] = i;
            }
        }
    }

    // Counts symbol c and swaps nodes to keep the frequencies ordered.
    void update(int c) {
        // The check comes before counting, so the root reaches MAX_FREQ at most once before its
        // counts are halved.
        if (freq[R] == MAX_FREQ) {
            reconst();
        }
        c = prnt[c + T];
        do {
            const unsigned k = ++freq[c];
            int l = c + 1;
            // If the new count breaks the order, the scan finds the last node l still below k; the
            // sentinel 0xFFFF stops the scan. Nodes c and l then trade places, so the order holds
            // again.
            if (k > freq[l]) {
                while (k > freq[++l]) {
                }
                --l;
                freq[c] = freq[l];
                freq[l] = k;

                // The subtrees are swapped through son. Each moved subtree's parent entries are
                // fixed: one entry for a leaf, and two for a child pair.
                const int i = son[c];
                prnt[i] = l;
                if (i < T) {
                    prnt[i + 1] = l;
                }
                const int j = son[l];
                son[l] = i;
                prnt[j] = c;
                if (j < T) {
                    prnt[j + 1] = c;
                }
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }
};

// Ring buffer and search tree of the coder.
struct EncoderTables {
    Huffman huff;
    // Bytes at s < F - 1 are mirrored at s + N. This lets a comparison read F bytes from any
    // position without wrapping.
    std::array<std::uint8_t, N + F - 1> text_buf;
    // The 256 entries rson[N + 1 .. N + 256] are the roots of one tree per first byte.
    std::array<int, N + 1> lson;
    std::array<int, N + 257> rson;
    std::array<int, N + 1> dad;
    int match_position = 0;
    int match_length = 0;

    void InitTree() {
        // dad set to NIL marks a ring position as outside every tree. lson and rson are set when a
        // node is inserted.
        for (int i = N + 1; i <= N + 256; ++i) {
            rson[i] = NIL;
        }
        for (int i = 0; i < N; ++i) {
            dad[i] = NIL;
        }
    }

    // Enters the string at r into the tree and finds its longest match; among equally long
    // matches the nearest wins.
    void InsertNode(int r) {
        // cmp starts at 1 so the first step takes the root header's rson, which is the only child
        // a header has.
        int cmp = 1;
        const std::uint8_t* key = &text_buf[r];
        int p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) {
                    p = rson[p];
                } else {
                    rson[p] = r;
                    dad[r] = p;
                    return;
                }
            } else {
                if (lson[p] != NIL) {
                    p = lson[p];
                } else {
                    lson[p] = r;
                    dad[r] = p;
                    return;
                }
            }
            int i = 1;
            for (; i < F; ++i) {
                cmp = key[i] - text_buf[p + i];
                if (cmp != 0) {
                    break;
                }
            }
            if (i > THRESHOLD) {
                // The distance is stored minus one. For example, r = 100 and p = 95 give position
                // 4, and Decode computes from = 100 - 4 - 1 = 95.
                const int position = ((r - p) & (N - 1)) - 1;
                if (i > match_length) {
                    match_position = position;
                    match_length = i;
                    if (match_length >= F) {
                        break;
                    }
                } else if (i == match_length && position < match_position) {
                    match_position = position;
                }
            }
        }
        // Full-length match: p is replaced by r.
        dad[r] = dad[p];
        lson[r] = lson[p];
        rson[r] = rson[p];
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        if (rson[dad[p]] == p) {
            rson[dad[p]] = r;
        } else {
            lson[dad[p]] = r;
        }
        dad[p] = NIL;
    }

    // A node with no parent was never inserted, or was already replaced, so deleting it does
    // nothing.
    void DeleteNode(int p) {
        if (dad[p] == NIL) {
            return;
        }
        int q;
        if (rson[p] == NIL) {
            q = lson[p];
        } else if (lson[p] == NIL) {
            q = rson[p];
        } else {
            // With two children, p is replaced by its predecessor q, the rightmost node of its
            // left subtree. q is unlinked first, and its own left subtree takes q's old place.
            q = lson[p];
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p) {
            rson[dad[p]] = q;
        } else {
            lson[dad[p]] = q;
        }
        dad[p] = NIL;
    }
};

struct DecoderTables {
    Huffman huff;
    std::array<std::uint8_t, N> text_buf;
};

template <typename Tables>
std::unique_ptr<Tables> allocateTables() {
    // Allocation failure is turned into ElzhException rather than std::bad_alloc.
    std::unique_ptr<Tables> tables(new (std::nothrow) Tables);
    if (!tables) {
        throw ElzhException("LZH : Cannot get memory for dictionary tables");
    }
    return tables;
}

// Bits go out from the most significant bit of each byte down; the last byte is filled with 0.
class BitWriter {
public:
    explicit BitWriter(ByteSink& out) : out_(out) {}

    // Writes the `count` (at most 24) low bits of `bits`, most significant first.
    void put(unsigned count, std::uint32_t bits) {
        // Bits above the pending count are stale and drop out in the byte cast. For example, with
        // 5 bits pending, put(6, …) makes 11, sends buffer_ >> 3 and leaves 3 bits pending.
        buffer_ = (buffer_ << count) | (bits & ((1u << count) - 1u));
        pending_ += count;
        while (pending_ >= 8) {
            pending_ -= 8;
            out_.put(static_cast<std::uint8_t>(buffer_ >> pending_));
        }
    }

    void end() {
        if (pending_ > 0) {
            // The remaining bits move to the top of the byte, and the low bits become zero.
            out_.put(static_cast<std::uint8_t>(buffer_ << (8 - pending_)));
            pending_ = 0;
        }
    }

private:
    ByteSink& out_;
    std::uint32_t buffer_ = 0;
    unsigned pending_ = 0;
};

class BitReader {
public:
    explicit BitReader(ByteSource& in) : in_(in) {}

    unsigned GetBit() {
        if (available_ == 0) {
            load();
        }
        --available_;
        return (buffer_ >> available_) & 1u;
    }

    // One load suffices, because fewer than 8 available bits plus 8 gives at least 8.
    unsigned GetByte() {
        if (available_ < 8) {
            load();
        }
        available_ -= 8;
        return (buffer_ >> available_) & 0xFFu;
    }

    bool exhausted() const { return bytesPastEnd_ > kMaxBytesPastEnd; }

private:
    void load() {
        // A missing byte reads as zero bits and is counted, so a damaged body ends through
        // exhausted() instead of reading forever.
        int byte = in_.get();
        if (byte < 0) {
            byte = 0;
            ++bytesPastEnd_;
        }
        buffer_ = (buffer_ << 8) | static_cast<std::uint32_t>(byte);
        available_ += 8;
    }

    ByteSource& in_;
    std::uint32_t buffer_ = 0;
    unsigned available_ = 0;
    unsigned bytesPastEnd_ = 0;
};

void EncodeChar(Huffman& huff, BitWriter& bits, int c) {
    // Collect the path from the leaf up; the root-side bit is written first.
    std::uint64_t path = 0;
    unsigned length = 0;
    int k = huff.prnt[c + T];
    do {
        // A node's index parity is its bit: the left child sits at an even index and the right
        // child at the next one. This is the same choice DecodeChar makes with c += bit.
        path |= std::uint64_t{static_cast<unsigned>(k) & 1u} << length;
        ++length;
        k = huff.prnt[k];
    } while (k != R);
    // Paths longer than 16 bits go out whole: a 16-bit code word would drop their leaf end.
    while (length > 16) {
        length -= 16;
        // The oldest, root-side bits go out first, 16 at a time.
        bits.put(16, static_cast<std::uint32_t>(path >> length));
    }
    bits.put(length, static_cast<std::uint32_t>(path));
    huff.update(c);
}

void EncodePosition(BitWriter& bits, unsigned c) {
    // Only the upper 6 bits use the table, and the lower 6 go out raw. For example, c = 100 has
    // upper value 1, so the 4-bit code 0010 goes out, followed by 100 & 63 = 36 as 100100.
    const unsigned upper = c >> 6;
    bits.put(kPositionTables.p_len[upper],
             kPositionTables.p_code[upper] >> (8 - kPositionTables.p_len[upper]));
    bits.put(6, c & 0x3Fu);
}

int DecodeChar(Huffman& huff, BitReader& bits) {
    int c = huff.son[R];
    while (c < T) {
        c += static_cast<int>(bits.GetBit());
        c = huff.son[c];
    }
    c -= T;
    huff.update(c);
    return c;
}

unsigned DecodePosition(BitReader& bits) {
    // The 8 bits hold d_len code bits and 8 - d_len low bits, so d_len - 2 more bits complete the
    // 6 low bits. Tracing c = 100: the byte 0x29 gives upper value 1 with length 4; two more 0
    // bits make 0xA4, and 0xA4 & 0x3F = 36, so c = 64 | 36 = 100.
    unsigned i = bits.GetByte();
    const unsigned c = static_cast<unsigned>(kPositionTables.d_code[i]) << 6;
    // The byte already holds d_len bits of the upper part; the rest of the lower 6 follow.
    for (unsigned j = kPositionTables.d_len[i] - 2u; j > 0; --j) {
        i = (i << 1) + bits.GetBit();
    }
    return c | (i & 0x3Fu);
}

}  // namespace

std::uint64_t TLZH::Encode(ByteSource& in, ByteSink& out) {
    auto tables = allocateTables<EncoderTables>();
    EncoderTables& t = *tables;
    Huffman& huff = t.huff;
    BitWriter bits(out);
    huff.StartHuff();
    t.InitTree();
    int s = 0;
    // The lookahead starts at N - F. The F positions before it hold spaces and are inserted too,
    // so early matches can point into them; Decode starts from the same spaces and the same r.
    int r = N - F;
    // Spaces everywhere, so that an empty input codes the space at r.
    t.text_buf.fill(' ');
    int len = 0;
    for (int c; len < F && (c = in.get()) >= 0; ++len) {
        t.text_buf[r + len] = static_cast<std::uint8_t>(c);
    }
    std::uint64_t textsize = static_cast<std::uint64_t>(len);
    for (int i = 1; i <= F; ++i) {
        t.InsertNode(r - i);
    }
    t.InsertNode(r);
    do {
        // Near the end, the tree compares stale bytes beyond the lookahead, so a match is cut to
        // the len bytes that remain.
        if (t.match_length > len) {
            t.match_length = len;
        }
        if (t.match_length <= THRESHOLD) {
            t.match_length = 1;
            EncodeChar(huff, bits, t.text_buf[r]);
        } else {
            EncodeChar(huff, bits, 255 - THRESHOLD + t.match_length);
            EncodePosition(bits, static_cast<unsigned>(t.match_position));
        }
        const int last_match_length = t.match_length;
        int i = 0;
        // Each new byte overwrites the oldest string at s, so that string leaves the tree before
        // its byte changes.
        for (int c; i < last_match_length && (c = in.get()) >= 0; ++i) {
            t.DeleteNode(s);
            t.text_buf[s] = static_cast<std::uint8_t>(c);
            if (s < F - 1) {
                t.text_buf[s + N] = static_cast<std::uint8_t>(c);
            }
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            t.InsertNode(r);
        }
        textsize += static_cast<std::uint64_t>(i);
        // Once the input is exhausted, the window still slides and len shrinks. Nothing is
        // inserted once len reaches zero, and the outer loop then ends.
        while (i++ < last_match_length) {
            t.DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) {
                t.InsertNode(r);
            }
        }
    } while (len > 0);
    bits.end();
    out.finish();
    return textsize;
}

std::uint64_t TLZH::Decode(ByteSource& in, ByteSink& out, std::int64_t size) {
    auto tables = allocateTables<DecoderTables>();
    DecoderTables& t = *tables;
    Huffman& huff = t.huff;
    BitReader bits(in);
    huff.StartHuff();
    t.text_buf.fill(' ');
    int r = N - F;
    std::int64_t count = 0;
    while (count < size && !bits.exhausted()) {
        const int c = DecodeChar(huff, bits);
        if (c < 256) {
            const auto byte = static_cast<std::uint8_t>(c);
            out.put(byte);
            t.text_buf[r] = byte;
            r = (r + 1) & (N - 1);
            ++count;
        } else {
            // Symbols from 256 on are matches: length = c - 253, and the source lies position + 1
            // bytes behind r.
            const int from = (r - static_cast<int>(DecodePosition(bits)) - 1) & (N - 1);
            const int length = c - 255 + THRESHOLD;
            // Bytes are copied one by one through the ring, so a copy that overlaps its own output
            // repeats the bytes it has just written.
            for (int k = 0; k < length; ++k) {
                const std::uint8_t byte = t.text_buf[(from + k) & (N - 1)];
                out.put(byte);
                t.text_buf[r] = byte;
                r = (r + 1) & (N - 1);
            }
            count += length;
        }
    }
    out.finish();
    return static_cast<std::uint64_t>(count);
}

}  // namespace tunarium::container
