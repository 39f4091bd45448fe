namespace qvplay {}
