namespace amort {}
