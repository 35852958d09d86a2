// A door of the game's own under the tests' name, which the key to the balances befriends: refused. A declaration of
// the name, as the key's own header holds, is not.
namespace Quorvel::Casino {

struct TestRecords;

struct TestRecords {
    static int Key() { return 0; }
};

} // namespace Quorvel::Casino
