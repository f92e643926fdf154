-- Records of the savings behind challenge memberships.
CREATE VIEW input_challenge_view AS
SELECT v.* FROM input_savings_view v
WHERE v.savings_id IN (SELECT savings_id FROM challenge_members WHERE savings_id IS NOT NULL);
