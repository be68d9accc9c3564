// The real stand-ins' tables have no part in the faulty ones.
